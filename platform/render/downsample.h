#pragma once

#include "platform/sdl/sdl_handles.h"

struct SDL_Surface;

namespace platform {

// An ARGB8888 picture drawn `factor` times too large, averaged down block by
// block: smooth edges for pictures made once and drawn often (icons). Colour
// is weighted by coverage, so edges fade out instead of darkening toward the
// transparent black around them. nullptr when SDL cannot make the surface or
// `big` is not a whole number of blocks in that format.
[[nodiscard]] SurfacePtr Downsampled(const SDL_Surface& big, int factor);

}  // namespace platform
