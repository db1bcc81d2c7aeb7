#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A ball around the collider's centre. In the world its radius grows with the
// largest absolute component of the object's scale, so it stays a ball.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) { SetRadius(radius); }

  float radius() const { return radius_; }
  // A negative (or NaN) radius is refused with a warning and taken as 0.
  void SetRadius(float radius);

 protected:
  WorldShape ShapeAt(const WorldPose& pose) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
