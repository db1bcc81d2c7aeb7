/*
 * Passes a component's lookups and its enabled switch on to its scene object and runtime.
 */
#include "engine/scene/component.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Runtime& Component::runtime() const { return object_->runtime(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored because RefreshComponent reads it to choose between OnEnabled and
  // OnDisabled.
  object_->runtime().RefreshComponent(*this, object_->activeInHierarchy());
}

}  // namespace engine
