#include "game/actors/bomb_physical.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/actors/bomb_controller.h"
#include "game/data/user_data_constants.h"

void BombPhysical::OnTriggerEntered(engine::Collider& other) {
  // Waiting and held bombs are picked up through the characters' own contacts.
  if (!canActive) return;
  BombController* slot = bombController.get();
  if (!slot) return;
  if (engine::SceneObject* trail = slot->bombTrail.get()) trail->SetActive(false);
  slot->BombActive(other.tag() == USER_DATA::TagPlayer || other.tag() == USER_DATA::TagEnemy);
}
