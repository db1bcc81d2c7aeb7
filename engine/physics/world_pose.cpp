/*
 * Composes a transform's local placement with that of each ancestor, from the nearest parent up to
 * the root.
 */
#include "engine/physics/world_pose.h"

#include "engine/scene/transform.h"

namespace engine {

WorldPose WorldPose::Of(const Transform& transform) {
  WorldPose pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
  for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
    // The parent's scale applies before its rotation and position: an unrotated parent at x = 10
    // with scale 2 takes x = 3 to 16.
    pose.position = t->localPosition() + t->localRotation() * Scale(t->localScale(), pose.position);
    pose.rotation = t->localRotation() * pose.rotation;
    pose.scale = Scale(t->localScale(), pose.scale);
  }
  // Local rotations are kept normalized; only products drift.
  if (transform.parent() != nullptr) pose.rotation = pose.rotation.Normalized();
  return pose;
}

}  // namespace engine
