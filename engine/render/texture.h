#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture in memory: `width` × `height` pixels stored row by row from the
// top-left corner, four bytes per pixel in the order red, green, blue, alpha
// (straight alpha, not premultiplied). A plain value: whoever made it owns
// it, copies are deep, and an empty texture (0 × 0, no pixels) is valid.
//
// Invariant kept by every maker: pixels.size() == width * height * 4.
struct Texture {
  static constexpr int kBytesPerPixel = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // Offset of the pixel (x, y) in `pixels`; the caller keeps x and y inside.
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
           kBytesPerPixel;
  }
  bool operator==(const Texture&) const = default;
};

}  // namespace engine
