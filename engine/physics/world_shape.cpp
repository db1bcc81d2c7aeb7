/*
 * Builds oriented boxes from a quaternion and finds the axis-aligned bounds of a shape by visiting
 * its variant.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One overload per WorldShape alternative; std::visit does not compile if one has no match.
struct BoundsVisitor {
  Bounds operator()(const SphereShape& s) const {
    const Vec3 r{s.radius, s.radius, s.radius};
    return {s.center - r, s.center + r};
  }
  Bounds operator()(const BoxShape& b) const {
    // Each world axis reaches as far as the box's axes project onto it.
    Vec3 reach;
    // A box with half extents (1, 1, 1) turned 45 degrees about y reaches 0.707 + 0.707 = 1.414
    // along x and z, and still 1 along y.
    for (int i = 0; i < 3; ++i) {
      const Vec3 e = b.axes[i] * (i == 0 ? b.halfExtents.x : i == 1 ? b.halfExtents.y : b.halfExtents.z);
      reach += Vec3{std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)};
    }
    return {b.center - reach, b.center + reach};
  }
  Bounds operator()(const CapsuleShape& c) const {
    const Vec3 r{c.radius, c.radius, c.radius};
    // Taken per axis, so the ends may come in either order.
    const Vec3 lo{std::min(c.a.x, c.b.x), std::min(c.a.y, c.b.y), std::min(c.a.z, c.b.z)};
    const Vec3 hi{std::max(c.a.x, c.b.x), std::max(c.a.y, c.b.y), std::max(c.a.z, c.b.z)};
    return {lo - r, hi + r};
  }
};

}  // namespace

BoxShape BoxShape::Oriented(const Vec3& center, const Quat& rotation, const Vec3& halfExtents) {
  BoxShape box;
  box.center = center;
  // The rotation matrix's columns, straight from the quaternion.
  const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
  // These formulas hold for a unit quaternion only; another length gives axes that are not
  // orthonormal.
  box.axes[0] = {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
  box.axes[1] = {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
  box.axes[2] = {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
  box.halfExtents = halfExtents;
  return box;
}

Bounds BoundsOf(const WorldShape& shape) { return std::visit(BoundsVisitor{}, shape); }

}  // namespace engine
