/*
 * Turns the ends of the throw, death and hit clips into the enemy's next state: canMove lets it
 * wander again, and SetFXEnemyDead finishes a death.
 */
#include "game/actors/enemy_modelling.h"

#include "game/actors/enemy_controller.h"
#include "game/actors/enemy_physical.h"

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
  if (EnemyController* enemy = enemyController.get(); enemy && !(physical && physical->isHoldBomb)) {
    enemy->canMove = true;
  }
}
