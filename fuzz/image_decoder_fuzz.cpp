// A downloaded picture: what decodes is a texture within the size limit whose
// pixel buffer matches its size; what does not decode says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/media/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::ImageDecoded decoded = platform::DecodeImage(std::span<const std::uint8_t>(data, size));
  if (!decoded.texture) {
    if (decoded.error.empty()) std::abort();
    return 0;
  }
  const engine::Texture& t = *decoded.texture;
  if (t.width <= 0 || t.height <= 0 || t.width > platform::kMaxImageSide || t.height > platform::kMaxImageSide) {
    std::abort();
  }
  if (t.pixels.size() != t.Offset(0, t.height)) std::abort();
  return 0;
}
