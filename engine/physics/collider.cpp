/*
 * Caches a collider's world shape and box, recomputing them on request, and ties enabling and
 * disabling to registration with the physics system.
 */
#include "engine/physics/collider.h"

#include "engine/core/log.h"

#include "engine/physics/physics.h"
#include "engine/physics/world_pose.h"
#include "engine/runtime/runtime.h"

namespace engine {

void Collider::Place() const {
  const Transform& t = transform();
  // ShapeChanged resets the stored number to 0 so that a new size or centre is noticed without a
  // move.
  if (t.UnchangedSince(shapeAt_)) return;
  shape_ = ShapeAt(WorldPose::Of(t));
  bounds_ = BoundsOf(shape_);
  shapeAt_ = t.PlacementNow();
}

// The reference points at the cache, so a later recomputation changes what it shows.
const WorldShape& Collider::worldShape() const {
  Place();
  return shape_;
}

const Bounds& Collider::bounds() const {
  Place();
  return bounds_;
}

RigidBody* Collider::attachedRigidBody() const {
  const Physics* physics = runtime().FindSystem<Physics>();
  return physics ? physics->BodyOf(*this) : nullptr;
}

void Collider::OnEnabled() { Physics::Of(runtime()).Register(*this); }

void Collider::OnDisabled() {
  // Looked up, not added: a collider only registers through OnEnabled, so with
  // no system there is nothing to leave.
  if (Physics* physics = runtime().FindSystem<Physics>()) physics->Unregister(*this);
}

void Collider::SetLayer(int layer) {
  if (layer < 0 || layer >= Physics::kLayers) {
    log::Warning(
        Str("collider on '", sceneObject().name(), "': layer ", layer, " is not in 0..", Physics::kLayers - 1));
    return;
  }
  // Physics copies the layer afresh each step, so existing contacts react at the next one.
  layer_ = layer;
}

}  // namespace engine
