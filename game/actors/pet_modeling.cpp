/*
 * Plays a pet's state directly by name, with no switches to clear afterwards.
 */
#include "game/actors/pet_modeling.h"

void PetModeling::PlayAnimIdle() {
  if (engine::AnimationController* animator = petAnimator.get()) animator->Play("Idle");
}

void PetModeling::PlayRun() {
  if (engine::AnimationController* animator = petAnimator.get()) animator->Play("Run");
}
