#pragma once

#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

class Transform;

// A transform's world placement as position, rotation and per-axis scale,
// composed in one walk up the parents. Colliders are placed with it each
// physics step: it costs a fraction of building world matrices, and shapes
// need the rotation and scale apart anyway. Like Transform::lossyScale it
// ignores the skew a rotated, non-uniformly scaled ancestor would add.
struct WorldPose {
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::One();

  static WorldPose Of(const Transform& transform);
  // A point given in the transform's local space, in world space.
  Vec3 TransformPoint(const Vec3& local) const {
    return local == Vec3{} ? position : position + rotation * Scale(scale, local);
  }
};

}  // namespace engine
