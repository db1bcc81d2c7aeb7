#pragma once

#include "engine/math/mat4.h"
#include "engine/math/quat.h"
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"

namespace engine {
class Camera;
}

namespace platform {

// How a camera sees the world on an output of a given size: a perspective
// view from the camera's position along its +z, y up, +x to the right of the
// screen, with the camera's vertical field of view and the output's aspect.
//
// View space is the camera's own frame (x right, y up, z the distance ahead);
// screen points are output pixels with the origin at the top-left corner and y
// down, as SDL draws them.
class CameraView {
 public:
  CameraView(const engine::Camera& camera, int outputWidth, int outputHeight);
  // A camera at `position` turned by `rotation` (tests and tools).
  CameraView(const engine::Vec3& position, const engine::Quat& rotation, float fieldOfViewDegrees, float nearClip,
             float farClip, int outputWidth, int outputHeight);

  // World to view space, as a matrix for chaining with a model's.
  const engine::Mat4& worldToView() const { return worldToView_; }
  engine::Vec3 ToView(const engine::Vec3& world) const { return worldToView_.MultiplyPoint(world); }
  // A world direction in view space.
  engine::Vec3 DirectionToView(const engine::Vec3& world) const { return inverseRotation_ * world; }

  // The screen point of a view-space point ahead of the near plane.
  engine::Vec2 Project(const engine::Vec3& view) const {
    return {centreX_ + focal_ * view.x / view.z, centreY_ - focal_ * view.y / view.z};
  }
  // Screen pixels per world unit, across the view, at a distance ahead.
  float PixelsPerUnit(float depth) const { return focal_ / depth; }

  float nearClip() const { return near_; }
  float farClip() const { return far_; }
  // The camera's right and up axes in world space (for billboards).
  const engine::Vec3& right() const { return right_; }
  const engine::Vec3& up() const { return up_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  engine::Mat4 worldToView_;
  engine::Quat inverseRotation_;
  engine::Vec3 right_;
  engine::Vec3 up_;
  float focal_ = 1.0f;
  float centreX_ = 0.0f;
  float centreY_ = 0.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
