/*
 * Keeps a radius that is never negative or NaN and scales it into a world sphere.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/world_pose.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  // Negated so that NaN, which fails every comparison, lands here too.
  if (!(radius >= 0.0f)) {
    log::Warning(Str("SphereCollider: radius ", radius, " is not a size; using 0"));
    radius = 0.0f;
  }
  radius_ = radius;
  ShapeChanged();
}

WorldShape SphereCollider::ShapeAt(const WorldPose& pose) const {
  // Scale (1, -3, 2) gives 3, so radius 0.5 becomes 1.5.
  const float scale = std::max({std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)});
  return SphereShape{pose.TransformPoint(center()), radius_ * scale};
}

}  // namespace engine
