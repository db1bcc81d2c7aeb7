/*
 * Sizes and clears the mask's storage, which must happen before pixels are marked.
 */
#include "platform/render/coverage_mask.h"

#include <algorithm>

namespace platform {

void CoverageMask::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Rounded up: 65 pixels take two words.
  wordsPerRow_ = (width_ + 63) / 64;
  words_.assign(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height_), 0);
  rowCovered_.assign(static_cast<std::size_t>(height_), 0);
}

}  // namespace platform
