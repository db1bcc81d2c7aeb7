#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/world_pose.h"
#include "engine/runtime/runtime.h"

namespace engine {

WorldShape Collider::worldShape() const { return ShapeAt(WorldPose::Of(transform())); }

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

}  // namespace engine
