/*
 * Passes clip endings back to the enemy: the end of a throw or hit frees it to walk, the end of
 * dying removes it.
 */
#include "game/actors/enemy_modelling.h"

#include "game/actors/character_anim_events.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/enemy_physical.h"
#include "game/data/items/global_config.h"

void EnemyModelling::EndThrowObject() {
  PlayAnimIdle();
  if (EnemyController* enemy = enemyController.get()) enemy->canMove = true;
}

void EnemyModelling::EndDeath() {
  if (EnemyController* enemy = enemyController.get()) enemy->SetFXEnemyDead();
}

void EnemyModelling::EndHit() {
  PlayAnimIdle();
  const EnemyPhysical* physical = enemyPhysical.get();
  // While a bomb is held, `canMove` is left as it is: `OnFrame` cleared it for aiming, and the
  // throw clip's end sets it.
  if (EnemyController* enemy = enemyController.get(); enemy && !(physical && physical->isHoldBomb)) {
    enemy->canMove = true;
  }
}

void EnemyModelling::ChangeSkin() { SetupSkin(GlobalConfig::Instance().GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN)); }

void EnemyModelling::EndChangeSkin() { SetOffAnimChangeSkin(); }

bool EnemyModelling::OnAnimationEvent(std::string_view handler) { return DispatchCharacterAnimEvent(*this, handler); }
