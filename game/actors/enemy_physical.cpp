/*
 * Sorts what touches the enemy: borders switch its two movement flags, a fire area or a bomb hit
 * lowers its health, and other triggers go on to TouchBomb. SetValue's answer decides what follows
 * damage: true means the health reached 0 and the enemy dies.
 */
#include "game/actors/enemy_physical.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/actors/arena_border.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/enemy_modelling.h"
#include "game/actors/health_bar_controller.h"

void EnemyPhysical::OnCollisionEntered(engine::Collider& other) {
  EnemyController* enemy = enemyController.get();
  if (!enemy) return;
  // BorderFlag gives null for a collider that is no border; otherwise entering clears the flag and
  // OnCollisionLeft sets it again.
  if (bool* flag = BorderFlag(other, enemy->_canMoveL, enemy->_canMoveR)) *flag = false;
}

void EnemyPhysical::OnCollisionLeft(engine::Collider& other) {
  EnemyController* enemy = enemyController.get();
  if (!enemy) return;
  if (bool* flag = BorderFlag(other, enemy->_canMoveL, enemy->_canMoveR)) *flag = true;
}

void EnemyPhysical::OnTriggerEntered(engine::Collider& other) {
  EnemyController* enemy = enemyController.get();
  HealthBarController* health = healthBarController.get();
  if (!enemy || !health) return;
  const std::string& tag = other.tag();
  if (tag == "SkillFire") {
    // A fire burst's area hurts one enemy only, by 1.
    BombController* slot = UnspentBurstSlot(other, "EnemyPhysical");
    if (!slot) return;
    if (health->SetValue(1.0f)) enemy->EnemyDeath();
    // Set even when the hit killed, so that this burst counts as spent for the next enemy.
    slot->isGetDame = true;
    return;
  }
  TouchBomb(other);
}

void EnemyPhysical::OnBombHit(BombController& slot) {
  EnemyController* enemy = enemyController.get();
  HealthBarController* health = healthBarController.get();
  if (!enemy || !health) return;
  if (engine::SceneObject* trail = slot.bombTrail.get()) trail->SetActive(false);
  // The bomb's ice or slow effect starts only on an enemy that survives the damage.
  if (!health->SetValue(slot.dameBomb)) {
    enemy->SetEffectTypeBomb(slot.type);
    return;
  }
  enemy->EnemyDeath();
  // The bomb in the hand of a falling enemy bursts where it is.
  if (isHoldBomb) {
    if (BombController* held = bomb ? bomb->sceneObject().GetComponent<BombController>() : nullptr) held->BombActive();
  }
}

void EnemyPhysical::OnBombPickedUp(BombController& slot) {
  const EnemyController* enemy = enemyController.get();
  if (!enemy) return;
  // Both fields are written at every pickup, so nothing from an earlier holder stays on the bomb.
  slot.dameBomb = enemy->dameEnemy;
  slot.isSkill = enemy->isBoss;
}

ModelAnimControl* EnemyPhysical::HoldingModel() const { return enemyModelling.get(); }
