/*
 * Starts a sequence on the given component that waits and then runs the action.
 */
#include "game/services/component_extension.h"

#include "engine/scene/script_component.h"

void ComponentExtension::ActionWaitForSeconds(engine::ScriptComponent& input, float time,
                                              std::function<void()> action) {
  input.StartSequence(IEWaitTime(time, std::move(action)));
}

// Parameters are taken by value so the suspended coroutine owns them; an empty action is skipped.
engine::Sequence ComponentExtension::IEWaitTime(float time, std::function<void()> action) {
  co_await engine::WaitSeconds(time);
  if (action) action();
}
