#pragma once

#include <functional>

#include "engine/sequence/sequence.h"

namespace engine {
class ScriptComponent;
}

// A delayed call owned by a component:
//
//   ComponentExtension::ActionWaitForSeconds(*this, 0.5f, [] { ... });
//
// The wait is in game time (it stands still while the game is paused) and
// belongs to `input`: disabling or destroying it drops the call.
class ComponentExtension {
 public:
  static void ActionWaitForSeconds(engine::ScriptComponent& input, float time, std::function<void()> action);

 private:
  static engine::Sequence IEWaitTime(float time, std::function<void()> action);
};
