/*
 * Eases the pet toward its target; at 0.02 s per frame and timeFollow 5 it covers a tenth of the
 * gap.
 */
#include "game/actors/pet_follow.h"

#include "engine/runtime/runtime.h"

void PetFollow::OnFrame() {
  const engine::Transform* target = targetTransfrom.get();
  if (!target) return;
  const float factor = runtime().clock().deltaTime() * timeFollow;
  transform().SetPosition(engine::Lerp(transform().position(), target->position() + offsetTf, factor));
}
