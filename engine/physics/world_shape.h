#pragma once

#include <variant>

#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/physics/bounds.h"

namespace engine {

// Collider shapes placed in world space: what the overlap tests work on. A
// collider produces one from its object's world placement each physics step.

struct SphereShape {
  Vec3 center;
  float radius = 0.0f;
};

// An oriented box: `axes` are orthonormal (the world rotation's x, y, z) and
// `halfExtents` the half sizes along them.
struct BoxShape {
  Vec3 center;
  Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
  Vec3 halfExtents;

  static BoxShape Oriented(const Vec3& center, const Quat& rotation, const Vec3& halfExtents);
};

// Every point within `radius` of the segment a–b (a == b makes it a sphere).
struct CapsuleShape {
  Vec3 a;
  Vec3 b;
  float radius = 0.0f;
};

using WorldShape = std::variant<SphereShape, BoxShape, CapsuleShape>;

// The smallest world axis-aligned box holding the shape.
Bounds BoundsOf(const WorldShape& shape);

}  // namespace engine
