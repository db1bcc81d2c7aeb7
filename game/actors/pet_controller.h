#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class PetModeling;

// On each pet object: what a character's model asks of its pet.
class PetController : public engine::ScriptComponent {
 public:
  engine::Ref<PetModeling> petModeling;

  void PlayAnimIdle();
  void PlayRun();
};
