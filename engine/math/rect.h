#pragma once

#include "engine/math/vec2.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner in pixel or canvas
// units (y up), width and height extend from it.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
