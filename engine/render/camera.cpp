/*
 * Validates the lens settings and keeps the camera in the runtime's RenderWorld while it is
 * enabled.
 */
#include "engine/render/camera.h"

#include "engine/core/log.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
  // The negated test also refuses NaN; the previous angle stays in force.
  if (!(degrees > 0.0f && degrees < 180.0f)) {
    log::Warning(Str("camera on '", sceneObject().name(), "': field of view ", degrees, " ignored"));
    return;
  }
  fieldOfView_ = degrees;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
  // Both planes are checked together, so a bad pair changes neither.
  if (!(nearClip > 0.0f && farClip > nearClip)) {
    log::Warning(Str("camera on '", sceneObject().name(), "': clip planes ", nearClip, " .. ", farClip, " ignored"));
    return;
  }
  near_ = nearClip;
  far_ = farClip;
}

// Of creates the RenderWorld if the runtime has none yet.
void Camera::OnEnabled() { RenderWorld::Of(runtime()).Add(*this); }
void Camera::OnDisabled() { RenderWorld::Of(runtime()).Remove(*this); }

}  // namespace engine
