#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box of the given edge lengths around the collider's centre, turned with
// the object's world rotation and stretched by its scale axis by axis.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const Vec3& size = Vec3::One()) { SetSize(size); }

  const Vec3& size() const { return size_; }
  // Negative (or NaN) edge lengths are refused with a warning and taken as 0.
  void SetSize(const Vec3& size);

 protected:
  WorldShape ShapeAt(const WorldPose& pose) const override;

 private:
  Vec3 size_ = Vec3::One();
};

}  // namespace engine
