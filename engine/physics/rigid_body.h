#pragma once

#include "engine/math/vec3.h"
#include "engine/scene/component.h"

namespace engine {

// Makes its object (and the colliders on it and beneath it) a moving body for
// contacts. A non-kinematic body is carried by its velocities every physics
// step; there is no gravity and no collision response, so setting both
// velocities to zero stops it where it is. A kinematic body is moved only by
// whoever sets its transform. While disabled it neither moves nor makes its
// colliders count as moving.
//
//   auto& body = player.AddComponent<RigidBody>();
//   body.SetVelocity({2, 0, 0});          // 2 units per second along +x
//   body.SetVelocity({});                 // stopped
class RigidBody final : public Component {
 public:
  // World units per second.
  const Vec3& velocity() const { return velocity_; }
  void SetVelocity(const Vec3& velocity) { velocity_ = velocity; }
  // Degrees per second about the world axes (the vector's direction is the
  // axis, its length the rate).
  const Vec3& angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vec3& degreesPerSecond) { angularVelocity_ = degreesPerSecond; }
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic) { isKinematic_ = kinematic; }

 private:
  friend class Physics;
  void OnEnabled() override;
  void OnDisabled() override;
  // Moves the object by one fixed step of its velocities.
  void Integrate(float step);

  Vec3 velocity_;
  Vec3 angularVelocity_;
  bool isKinematic_ = false;
};

}  // namespace engine
