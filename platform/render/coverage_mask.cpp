#include "platform/render/coverage_mask.h"

#include <algorithm>
#include <bit>

namespace platform {

void CoverageMask::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  wordsPerRow_ = (width_ + 63) / 64;
  words_.assign(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height_), 0);
  rowCovered_.assign(static_cast<std::size_t>(height_), 0);
}

void CoverageMask::Cover(int y, int x0, int x1) {
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x0 >= x1) return;
  if (x0 == 0 && x1 == width_) rowCovered_[static_cast<std::size_t>(y)] = 1;
  std::uint64_t* row = &words_[Index(0, y)];
  const int first = x0 >> 6;
  const int last = (x1 - 1) >> 6;
  for (int w = first; w <= last; ++w) {
    const int lo = w == first ? (x0 & 63) : 0;
    const int hi = w == last ? ((x1 - 1) & 63) : 63;
    const std::uint64_t bits = (hi == 63 ? ~std::uint64_t{0} : ((std::uint64_t{1} << (hi + 1)) - 1)) &
                               ~((std::uint64_t{1} << lo) - 1);
    row[w] |= bits;
  }
}

bool CoverageMask::RowCovered(int y) const {
  if (rowCovered_[static_cast<std::size_t>(y)]) return true;
  const std::uint64_t* row = &words_[Index(0, y)];
  for (int w = 0; w < wordsPerRow_; ++w) {
    const int bitsHere = std::min(64, width_ - w * 64);
    const std::uint64_t full = bitsHere == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << bitsHere) - 1);
    if ((row[w] & full) != full) return false;
  }
  return true;
}

bool CoverageMask::RowEmpty(int y) const {
  const std::uint64_t* row = &words_[Index(0, y)];
  return std::all_of(row, row + wordsPerRow_, [](std::uint64_t w) { return w == 0; });
}

}  // namespace platform
