#pragma once

#include <string>
#include <utility>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A new child of `parent` whose rectangle fills the parent's (backdrops, full
// layers, labels over a whole button).
inline SceneObject& Stretched(Runtime& runtime, SceneObject& parent, std::string name) {
  SceneObject& o = runtime.CreateObject(std::move(name), &parent);
  RectTransform& r = RectTransform::Of(o);
  r.SetAnchors({0, 0}, {1, 1});
  r.SetSizeDelta({0, 0});
  return o;
}

}  // namespace engine
