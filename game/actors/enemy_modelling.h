#pragma once

#include "engine/core/ref.h"
#include "game/actors/character_modelling.h"

class EnemyController;
class EnemyPhysical;

// An enemy's model: answers its clips' events.
class EnemyModelling : public CharacterModelling {
 public:
  engine::Ref<EnemyController> enemyController;
  engine::Ref<EnemyPhysical> enemyPhysical;

  // Idle, and the enemy wanders again.
  void EndThrowObject() override;
  // The enemy is gone.
  void EndDeath() override;
  // Idle again; an enemy that holds no bomb wanders again.
  void EndHit() override;
};
