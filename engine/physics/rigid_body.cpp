/*
 * Enters and leaves the physics world with its enabled state, and advances its transform when the
 * physics step calls.
 */
#include "engine/physics/rigid_body.h"

#include "engine/math/quat.h"
#include "engine/physics/physics.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"

namespace engine {

void RigidBody::OnEnabled() { Physics::Of(runtime()).Register(*this); }

void RigidBody::OnDisabled() {
  // Leaving must not create a physics world.
  if (Physics* physics = runtime().FindSystem<Physics>()) physics->Unregister(*this);
}

void RigidBody::Integrate(float step) {
  if (isKinematic_) return;
  Transform& t = transform();
  if (velocity_ != Vec3{}) t.SetPosition(t.position() + velocity_ * step);
  const float rate = angularVelocity_.Length();
  // Multiplying on the left turns about world axes; 90 degrees per second over 0.02 s adds 1.8.
  if (rate > 0.0f) t.SetRotation(Quat::AxisAngle(angularVelocity_ / rate, rate * step) * t.rotation());
}

}  // namespace engine
