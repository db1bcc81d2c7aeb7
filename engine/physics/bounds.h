#pragma once

#include "engine/math/vec3.h"

namespace engine {

// An axis-aligned box in world space, given by its corners. Touching boxes
// count as intersecting, so a contact that only grazes is not lost to the
// broad phase.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  bool Contains(const Vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

}  // namespace engine
