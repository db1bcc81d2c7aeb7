#include "engine/scene/script_component.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

SequenceHandle ScriptComponent::StartSequence(Sequence sequence) {
  // During the creation hook the enabling hook has not run yet, but the
  // component is enabled on an active object, which is what counts.
  if (!enabled() || !sceneObject().activeInHierarchy() || destroyRequested()) {
    log::Warning(Str("sequence not started: '", sceneObject().name(), "' is inactive"));
    return {};
  }
  return runtime().sequences().Start(this, std::move(sequence));
}

void ScriptComponent::StopAllSequences() { runtime().sequences().StopAllOwnedBy(this); }

}  // namespace engine
