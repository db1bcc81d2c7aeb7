#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Which pixels of the game area the scene's large opaque faces will cover,
// one bit a pixel. The sky is drawn only where they leave gaps: in the arena,
// floor and backdrop hide nearly all of it, and filling it anyway would write
// most of the frame twice.
class CoverageMask {
 public:
  // Empties the mask for an area of `width` x `height` pixels.
  void Reset(int width, int height);
  // Marks pixels [x0, x1) of row y (clipped to the area).
  void Cover(int y, int x0, int x1);
  bool RowCovered(int y) const;
  bool RowEmpty(int y) const;
  // Calls visit(x0, x1) for each run of unmarked pixels of row y, left to right.
  template <class F>
  void ForEachGap(int y, F&& visit) const {
    int x = 0;
    while (x < width_) {
      while (x < width_ && Covered(x, y)) x = NextChange(x, y, true);
      if (x >= width_) break;
      const int start = x;
      x = NextChange(x, y, false);
      visit(start, x);
    }
  }

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  bool Covered(int x, int y) const { return (words_[Index(x, y)] >> (x & 63)) & 1u; }
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(wordsPerRow_) + static_cast<std::size_t>(x >> 6);
  }
  // The first x at or after `x` whose bit differs from `covered` (or the width).
  int NextChange(int x, int y, bool covered) const;

  int width_ = 0;
  int height_ = 0;
  int wordsPerRow_ = 0;
  std::vector<std::uint64_t> words_;
  std::vector<std::uint8_t> rowCovered_;  // rows known full, kept as marks arrive
};

}  // namespace platform
