#pragma once

#include <cmath>

#include "engine/math/vec2.h"

namespace platform {

// A 2D affine map: point p goes to origin + x * p.x + y * p.y. The UI pass
// maps an element's local space (canvas units, y up) to screen pixels (y
// down) with one of these.
struct Affine2D {
  engine::Vec2 origin;
  engine::Vec2 x{1.0f, 0.0f};
  engine::Vec2 y{0.0f, 1.0f};

  engine::Vec2 Apply(engine::Vec2 p) const { return origin + x * p.x + y * p.y; }
  // Rectangles stay axis-aligned rectangles: no rotation or shear.
  bool AxisAligned() const { return std::fabs(x.y) < 1e-4f && std::fabs(y.x) < 1e-4f; }
  // Pixels per local unit along each local axis.
  float ScaleX() const { return x.Length(); }
  float ScaleY() const { return y.Length(); }
};

}  // namespace platform
