#pragma once

#include <SDL.h>

#include "engine/math/color.h"

namespace platform {

// A float colour as SDL's bytes, each channel clamped to [0, 1] first.
inline Uint8 ColorByte(float v) { return static_cast<Uint8>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f); }
inline SDL_Color ToSdlColor(const engine::Color& c) {
  return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

}  // namespace platform
