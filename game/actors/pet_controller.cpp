/*
 * Passes idle and run requests to the pet's model; an unset model ignores them.
 */
#include "game/actors/pet_controller.h"

#include "game/actors/pet_modeling.h"

void PetController::PlayAnimIdle() {
  if (PetModeling* model = petModeling.get()) model->PlayAnimIdle();
}

void PetController::PlayRun() {
  if (PetModeling* model = petModeling.get()) model->PlayRun();
}
