#pragma once

#include "engine/animation/animation_controller.h"
#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

// A pet's model: its two animation states, "Idle" and "Run", played by name.
class PetModeling : public engine::ScriptComponent {
 public:
  engine::Ref<engine::AnimationController> petAnimator;

  void PlayAnimIdle();
  void PlayRun();
};
