#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/texture.h"

// Turns the bytes of a PNG or JPEG file into an RGBA texture:
//
//   platform::ImageDecoded d = platform::DecodeImage(bytes);
//   if (d.texture) use(*d.texture); else log(d.error);
//
// The bytes are outside input. The picture's size is read from its header
// before anything is decoded, so a file that claims more than
// kMaxImageSide pixels on a side is turned down without allocating for it;
// anything that is not a PNG or a JPEG, or that the image library cannot
// read, yields no texture and a reason, never an exception. Main thread.
namespace platform {

inline constexpr int kMaxImageSide = 4096;

struct ImageDecoded {
  std::optional<engine::Texture> texture;  // empty on failure
  std::string error;                       // why there is no texture, for the log
};

[[nodiscard]] ImageDecoded DecodeImage(std::span<const std::uint8_t> bytes) noexcept;

}  // namespace platform
