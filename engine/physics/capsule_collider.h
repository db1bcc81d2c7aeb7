#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A cylinder with hemispherical ends, lying along one local axis through the
// collider's centre; `height` is the full length, ends included. A height
// below twice the radius makes it a ball. In the world the height follows the
// scale along its axis and the radius the larger scale across it.
class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };

  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y) : axis_(axis) {
    SetRadius(radius);
    SetHeight(height);
  }

  float radius() const { return radius_; }
  float height() const { return height_; }
  Axis axis() const { return axis_; }
  // Negative (or NaN) lengths are refused with a warning and taken as 0.
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetAxis(Axis axis) {
    axis_ = axis;
    ShapeChanged();
  }

 protected:
  WorldShape ShapeAt(const WorldPose& pose) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis axis_ = Axis::Y;
};

}  // namespace engine
