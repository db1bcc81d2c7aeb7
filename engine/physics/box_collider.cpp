/*
 * Keeps a box's edge lengths at 0 or above and turns them into an oriented world shape for a given
 * pose.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/world_pose.h"

namespace engine {

void BoxCollider::SetSize(const Vec3& size) {
  // Negated so that NaN, which fails every comparison, also warns.
  if (!(size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f)) {
    log::Warning(
        Str("BoxCollider: size (", size.x, ", ", size.y, ", ", size.z, ") has a negative edge; using 0 for it"));
  }
  size_ = {size.x >= 0.0f ? size.x : 0.0f, size.y >= 0.0f ? size.y : 0.0f, size.z >= 0.0f ? size.z : 0.0f};
  ShapeChanged();
}

WorldShape BoxCollider::ShapeAt(const WorldPose& pose) const {
  // Mirroring scales must not give negative extents: edge 2 at scale -3 gives 3.
  const Vec3 half{0.5f * size_.x * std::fabs(pose.scale.x), 0.5f * size_.y * std::fabs(pose.scale.y),
                  0.5f * size_.z * std::fabs(pose.scale.z)};
  return BoxShape::Oriented(pose.TransformPoint(center()), pose.rotation, half);
}

}  // namespace engine
