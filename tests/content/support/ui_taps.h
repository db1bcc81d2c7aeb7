#pragma once

#include "engine/input/input.h"
#include "engine/math/vec2.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace content_testing {

// A finger's tap on the centre of the element's rectangle (screen pixels on
// an overlay canvas): a press and a release that latch in the next frame, so
// the UI's own hit testing decides what is tapped.
inline void TapOn(engine::Runtime& rt, const engine::SceneObject& element) {
  const auto corners = engine::RectTransform::Of(const_cast<engine::SceneObject&>(element)).WorldCorners();
  const engine::Vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  engine::Input& input = engine::Input::Of(rt);
  input.PressPointer(5, centre);
  input.ReleasePointer(5, centre);
}

inline void TapOn(engine::Runtime& rt, const engine::Component& element) { TapOn(rt, element.sceneObject()); }

// What a finger at the centre of a video offer lands on is its "No video"
// cover (content/video_cover.h), drawn and taking the tap.
inline bool CoveredByNoVideo(engine::Runtime& rt, const engine::Component& offer) {
  const auto corners = engine::RectTransform::Of(const_cast<engine::SceneObject&>(offer.sceneObject())).WorldCorners();
  const engine::Vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  const engine::Graphic* hit = engine::UiSystem::Of(rt).RaycastTopmost(centre);
  return hit && hit->sceneObject().name() == "NoVideo";
}

}  // namespace content_testing
