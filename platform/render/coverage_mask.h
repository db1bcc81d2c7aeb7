#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Which pixels of the game area are already final, one bit a pixel. The
// software path draws the opaque scene near to far and claims each pixel as
// it writes it, so a face hidden behind a nearer one costs no writes; the sky
// then fills only the gaps left. In the arena, floor and backdrop hide nearly
// all of the sky, and the characters hide part of the floor. A pixel a smooth
// edge covers only in part stays unmarked, so what lies behind fills it.
class CoverageMask {
 public:
  // Empties the mask for an area of `width` x `height` pixels.
  void Reset(int width, int height);
  // Calls visit(x0, x1) for each run of unmarked pixels of row y within
  // [from, to) (the whole row by default), left to right.
  template <class F>
  void ForEachGap(int y, F&& visit) const {
    ForEachGap(y, 0, width_, visit);
  }
  template <class F>
  void ForEachGap(int y, int from, int to, F&& visit) const {
    if (const std::uint64_t* row = RowIn(y, from, to)) VisitRow<false>(row, from, to, visit);
  }
  // The unmarked runs of [x0, x1) in row y, as ForEachGap visits them, and
  // then marks the whole range: what a surface drawn near to far uses to
  // write each pixel once.
  template <class F>
  void Claim(int y, int x0, int x1, F&& visit) {
    if (!RowIn(y, x0, x1)) return;
    std::uint64_t* row = &words_[Index(0, y)];
    if ((x0 >> 6) == ((x1 - 1) >> 6)) {
      // Within one word, as most of a small face's runs are: open whole,
      // or closed whole, at a glance.
      std::uint64_t& word = row[x0 >> 6];
      const std::uint64_t range = (~std::uint64_t{0} << (x0 & 63)) & (~std::uint64_t{0} >> (63 - ((x1 - 1) & 63)));
      const std::uint64_t open = ~word & range;
      if (open == range) {
        word |= range;
        visit(x0, x1);
        return;
      }
      if (open == 0) return;
    }
    VisitRow<true>(row, x0, x1, visit);
    if (x0 == 0 && x1 == width_) rowCovered_[static_cast<std::size_t>(y)] = 1;
  }

  // Whether every pixel of [x0, x1) x [y0, y1), cut to the area, is marked:
  // a face there would be hidden whole. Stops at the first open word.
  bool Covers(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_);
    y0 = std::max(y0, 0);
    y1 = std::min(y1, height_);
    if (x0 >= x1 || y0 >= y1) return true;
    // Down the block's column of words, a row at a time (a claimed row has
    // its words marked too).
    const int words = ((x1 - 1) >> 6) - (x0 >> 6);
    const std::uint64_t firstRange = ~std::uint64_t{0} << (x0 & 63);
    const std::uint64_t lastRange = ~std::uint64_t{0} >> (63 - ((x1 - 1) & 63));
    const std::size_t stride = static_cast<std::size_t>(wordsPerRow_);
    const std::uint64_t* row = &words_[Index(x0, y0)];
    if (words == 0) {
      const std::uint64_t range = firstRange & lastRange;
      for (int y = y0; y < y1; ++y, row += stride) {
        if ((*row & range) != range) return false;
      }
      return true;
    }
    for (int y = y0; y < y1; ++y, row += stride) {
      if ((row[0] & firstRange) != firstRange || (row[words] & lastRange) != lastRange) return false;
      for (int w = 1; w < words; ++w) {
        if (~row[w] != 0) return false;
      }
    }
    return true;
  }

  // One pixel inside the area: whether it is marked, and marking it.
  bool Marked(int x, int y) const {
    return rowCovered_[static_cast<std::size_t>(y)] || ((words_[Index(x, y)] >> (x & 63)) & 1) != 0;
  }
  void Mark(int x, int y) { words_[Index(x, y)] |= std::uint64_t{1} << (x & 63); }

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(wordsPerRow_) + static_cast<std::size_t>(x >> 6);
  }
  // Row y's words when it has open pixels in [x0, x1), that range cut to the
  // row; nullptr when there is nothing to visit.
  const std::uint64_t* RowIn(int y, int& x0, int& x1) const {
    if (y < 0 || y >= height_ || rowCovered_[static_cast<std::size_t>(y)]) return nullptr;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_);
    return x0 < x1 ? &words_[Index(0, y)] : nullptr;
  }
  // Word by word: the open bits of each word in [x0, x1), cut into runs, a
  // run that reaches a word's end joined with the next word's first; marks
  // the range as it goes when asked to.
  template <bool kMark, class Word, class F>
  static void VisitRow(Word* row, int x0, int x1, F& visit) {
    int runStart = 0, runEnd = -1;  // the run not yet visited; none while runEnd < 0
    // Only the first and the last word are cut; those between are whole.
    const int first = x0 >> 6, last = (x1 - 1) >> 6;
    const std::uint64_t firstRange = ~std::uint64_t{0} << (x0 & 63);
    const std::uint64_t lastRange = ~std::uint64_t{0} >> (63 - ((x1 - 1) & 63));
    for (int w = first; w <= last; ++w) {
      const int base = w * 64;
      std::uint64_t range = w == first ? firstRange : ~std::uint64_t{0};
      if (w == last) range &= lastRange;
      std::uint64_t open = ~row[w] & range;
      if constexpr (kMark) row[w] |= range;
      while (open != 0) {
        const int s = std::countr_zero(open);
        const std::uint64_t rest = ~(open >> s);  // its first set bit ends the run
        const int end = rest == 0 ? 64 : s + std::countr_zero(rest);
        if (runEnd == base + s) {
          runEnd = base + end;
        } else {
          if (runEnd >= 0) visit(runStart, runEnd);
          runStart = base + s;
          runEnd = base + end;
        }
        open = end >= 64 ? 0 : open & (~std::uint64_t{0} << end);
      }
    }
    if (runEnd >= 0) visit(runStart, runEnd);
  }

  int width_ = 0;
  int height_ = 0;
  int wordsPerRow_ = 0;
  std::vector<std::uint64_t> words_;
  std::vector<std::uint8_t> rowCovered_;  // rows claimed whole at once: nothing more to visit
};

}  // namespace platform
