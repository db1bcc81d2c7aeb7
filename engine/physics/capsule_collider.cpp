/*
 * Checks a capsule's lengths and turns them into a world-space segment with a radius, both derived
 * from the pose's scale along and across the chosen axis.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/world_pose.h"

namespace engine {

namespace {

float NonNegative(float value, const char* what) {
  // NaN fails this comparison too, so it is replaced by 0.
  if (value >= 0.0f) return value;
  log::Warning(Str("CapsuleCollider: ", what, " ", value, " is not a size; using 0"));
  return 0.0f;
}

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  radius_ = NonNegative(radius, "radius");
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = NonNegative(height, "height");
  ShapeChanged();
}

WorldShape CapsuleCollider::ShapeAt(const WorldPose& pose) const {
  const Vec3 s{std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)};
  Vec3 localAxis;
  float along = 0.0f;
  float across = 0.0f;
  switch (axis_) {
    case Axis::X:
      localAxis = Vec3::Right();
      along = s.x;
      across = std::max(s.y, s.z);
      break;
    case Axis::Y:
      localAxis = Vec3::Up();
      along = s.y;
      across = std::max(s.x, s.z);
      break;
    case Axis::Z:
      localAxis = Vec3::Forward();
      along = s.z;
      across = std::max(s.x, s.y);
      break;
  }
  const float radius = radius_ * across;
  // The hemispheres take one radius off each end: radius 0.5 and height 2 at scale 1 leave 0.5.
  // When the radius exceeds half the height, the clamp makes both end points coincide, which is
  // the ball case.
  const float halfSegment = std::max(0.0f, 0.5f * height_ * along - radius);
  const Vec3 mid = pose.TransformPoint(center());
  const Vec3 dir = pose.rotation * localAxis;
  return CapsuleShape{mid - dir * halfSegment, mid + dir * halfSegment, radius};
}

}  // namespace engine
