#pragma once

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
  // returns the new count, 0 when fewer than 3 remain.
  int Clip(engine::Vec2 (&points)[12], int count) const;
  // Cuts a segment in place; false when none of it is in the band.
  bool Clip(engine::Vec2& a, engine::Vec2& b) const;
};

}  // namespace platform
