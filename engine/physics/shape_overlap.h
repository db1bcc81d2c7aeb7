#pragma once

#include "engine/physics/world_shape.h"

namespace engine {

// Exact overlap tests between world shapes, for every pairing of sphere, box
// and capsule. Touching counts as overlapping.
//
//   Overlaps(SphereShape{{0, 0, 0}, 1}, BoxShape::Oriented({1.5f, 0, 0}, Quat{}, {0.5f, 0.5f, 0.5f}))  // true
bool Overlaps(const WorldShape& a, const WorldShape& b);

// Squared distances the tests are built from (0 inside a box).
float SquaredDistancePointSegment(const Vec3& p, const Vec3& a, const Vec3& b);
float SquaredDistanceSegmentSegment(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2);
float SquaredDistancePointBox(const Vec3& p, const BoxShape& box);
float SquaredDistanceSegmentBox(const Vec3& a, const Vec3& b, const BoxShape& box);

}  // namespace engine
