#include "game/actors/bomb_physical.h"

#include "engine/scene/scene_object.h"
#include "game/actors/bomb_controller.h"

void BombPhysical::OnTriggerEntered(engine::Collider&) {
  // Waiting and held bombs are picked up through the characters' own contacts.
  if (!canActive) return;
  BombController* slot = bombController.get();
  if (!slot) return;
  if (engine::SceneObject* trail = slot->bombTrail.get()) trail->SetActive(false);
  slot->BombActive();
}
