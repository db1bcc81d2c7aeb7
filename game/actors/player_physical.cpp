/*
 * Sorts the body's contacts. Borders switch the controller's left and right walk flags, skill
 * areas hurt at once, and the remaining triggers go on to TouchBomb. Damage from every source
 * meets in TakeDamage, which starts the death when the health bar's SetValue returns true.
 */
#include "game/actors/player_physical.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/actors/arena_border.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/player_controller.h"
#include "game/actors/player_modelling.h"
#include "game/data/user_data_constants.h"

void PlayerPhysical::OnCollisionEntered(engine::Collider& other) {
  PlayerController* p = player.get();
  if (!p) return;
  bool* flag = BorderFlag(other, p->_canMoveL, p->_canMoveR);
  // Null means the contact concerns neither walking direction, so the body keeps its velocity.
  if (!flag) return;
  *flag = false;
  if (engine::RigidBody* body = playerRigidbody.get()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

void PlayerPhysical::OnCollisionLeft(engine::Collider& other) {
  PlayerController* p = player.get();
  if (!p) return;
  if (bool* flag = BorderFlag(other, p->_canMoveL, p->_canMoveR)) *flag = true;
}

void PlayerPhysical::OnTriggerEntered(engine::Collider& other) {
  const std::string& tag = other.tag();
  if (tag == "SkillPoison") {
    // The burst area of a mini boss's bomb hurts once, whoever it touches first.
    BombController* slot = UnspentBurstSlot(other, "PlayerPhysical");
    if (!slot) return;
    TakeDamage(_dameB);
    slot->isGetDame = true;
    return;
  }
  if (tag == USER_DATA::Skill) {
    TakeDamage(_dameB);
    return;
  }
  TouchBomb(other);
}

void PlayerPhysical::OnBombHit(BombController& slot) {
  // A skill bomb deals nothing on the hit itself.
  if (!slot.isSkill) TakeDamage(slot.dameBomb);
}

void PlayerPhysical::OnBombPickedUp(BombController& slot) {
  const PlayerController* p = player.get();
  const float dame = p ? p->damePlayer : 1.0f;
  slot.dameBomb = dame;
  // Skill areas hurt by the same amount from now on: with damePlayer at 3, a later area takes 3
  // instead of the initial 1.
  _dameB = dame;
}

void PlayerPhysical::TakeDamage(float damage) {
  HealthBarController* health = healthBarController.get();
  // Without a health bar the damage is dropped and no death can follow.
  if (!health || !health->SetValue(damage)) return;
  if (PlayerController* p = player.get()) p->PlayerDeath();
}

ModelAnimControl* PlayerPhysical::HoldingModel() const { return playerModelling.get(); }
