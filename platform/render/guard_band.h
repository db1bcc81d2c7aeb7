#pragma once

#include <cstdint>

#include "engine/math/vec2.h"

namespace platform {

// A band one output size wide around the output, in screen pixels. SDL's
// rasterizer works in integers: a face or a line passing close to the camera
// projects to points far outside the screen, which are cut to this band
// before they reach it. Inside the band nothing visible changes.
struct GuardBand {
  float width;
  float height;

  bool Contains(float minX, float minY, float maxX, float maxY) const {
    return minX >= -width && maxX <= 2 * width && minY >= -height && maxY <= 2 * height;
  }
  // Cuts a convex polygon of `count` points (room for up to 12) in place;
  // returns the new count, 0 when fewer than 3 remain. `edges` holds two
  // bits per edge (bits 2k and 2k + 1 for the edge from point k) and is
  // updated to match: an edge keeps its bits along what is left of it, an
  // edge along the cut has none. A point where an edge is cut is the same
  // whichever way the edge is walked, so the polygon on its other side meets
  // it exactly.
  int Clip(engine::Vec2 (&points)[12], int count, std::uint32_t& edges) const;
};

}  // namespace platform
