#include "platform/render/letterbox.h"

#include <cstdint>

namespace platform {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight) {
  if (outputWidth <= 0 || outputHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0) return {};
  // Integer cross-multiplication: a float ratio would put an exact 9:16 output
  // a pixel off its own size.
  const std::int64_t widthForFullHeight = std::int64_t{outputHeight} * aspectWidth / aspectHeight;
  Letterbox box;
  if (widthForFullHeight <= outputWidth) {
    box.width = static_cast<int>(widthForFullHeight);
    box.height = outputHeight;
  } else {
    box.width = outputWidth;
    box.height = static_cast<int>(std::int64_t{outputWidth} * aspectHeight / aspectWidth);
  }
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

}  // namespace platform
