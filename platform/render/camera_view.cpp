/*
 * Turns a camera's placement and lens into the values that the header's inline projection reads.
 * Both constructors end in the second one, which computes everything once, so a view is a snapshot
 * that does not follow later camera moves.
 */
#include "platform/render/camera_view.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace platform {

CameraView::CameraView(const engine::Camera& camera, int outputWidth, int outputHeight)
    : CameraView(camera.transform().position(), camera.transform().rotation(), camera.fieldOfView(), camera.nearClip(),
                 camera.farClip(), outputWidth, outputHeight) {}

CameraView::CameraView(const engine::Vec3& position, const engine::Quat& rotation, float fieldOfViewDegrees,
                       float nearClip, float farClip, int outputWidth, int outputHeight)
    : near_(nearClip), far_(farClip), width_(outputWidth), height_(outputHeight) {
  // The camera's scale does not change what it sees: only its placement and
  // turn make the view.
  const engine::Quat turn = rotation.Normalized();
  inverseRotation_ = turn.Inverse();
  right_ = turn * engine::Vec3::Right();
  up_ = turn * engine::Vec3::Up();
  // The right-hand matrix applies first: moving the camera to the origin before turning makes its
  // own position map to (0, 0, 0).
  worldToView_ = engine::Mat4::TRS({}, inverseRotation_, engine::Vec3::One()) *
                 engine::Mat4::TRS(-position, engine::Quat::Identity(), engine::Vec3::One());
  const float halfAngle = 0.5f * fieldOfViewDegrees * engine::mathf::kDegToRad;
  // Pixels per unit at distance 1: a height of 720 and 60 degrees give 360 / tan(30°), about
  // 623.5.
  focal_ = 0.5f * static_cast<float>(outputHeight) / std::tan(halfAngle);
  centreX_ = 0.5f * static_cast<float>(outputWidth);
  centreY_ = 0.5f * static_cast<float>(outputHeight);
}

}  // namespace platform
