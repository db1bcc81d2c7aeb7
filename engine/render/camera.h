#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

// A view into the scene from its object's transform, looking along the
// object's forward (+z) axis with y up. The scene is drawn through the main
// camera: RenderWorld::mainCamera().
class Camera final : public Component {
 public:
  // Vertical field of view in degrees; values outside (0, 180) are logged and
  // ignored.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  float nearClip() const { return near_; }
  float farClip() const { return far_; }
  // Needs 0 < near < far; otherwise logged and ignored.
  void SetClipPlanes(float nearClip, float farClip);
  const Color& clearColor() const { return clearColor_; }
  void SetClearColor(const Color& color) { clearColor_ = color; }
  // Among the active, enabled cameras the highest priority is the main one;
  // on a tie, the one switched on first.
  int priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Color clearColor_ = Color::Black();
  int priority_ = 0;
};

}  // namespace engine
