/*
 * Gives a new runtime its built-in systems; the Runtime constructor calls it once.
 */
#include "engine/runtime/standard_systems.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/render_world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"

namespace engine {

void InstallStandardSystems(Runtime& runtime) {
  // Each phase visits systems in the order they were added, so moving a call here changes what
  // runs first.
  Input::Of(runtime);
  UiSystem::Of(runtime);
  Physics::Of(runtime);
  Tweens::Of(runtime);
  AnimationSystem::Of(runtime);
  RenderWorld::Of(runtime);
  AudioMixer::Of(runtime);
}

}  // namespace engine
