#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"
#include "game/actors/bomb_holder.h"

class EnemyController;
class EnemyModelling;
class HealthBarController;

// An enemy's contacts, on the object that carries its body and collider:
// borders stop its wandering, the player's bombs and fire areas hurt it,
// waiting bombs on its side are picked up into the hand.
// The hand (handHold, isHoldBomb, bomb, bombPhysical1, GetBomb) is the
// holder's, shared with the player.
class EnemyPhysical : public BombHolder {
 public:
  engine::Ref<EnemyController> enemyController;
  engine::Ref<EnemyModelling> enemyModelling;
  engine::Ref<engine::RigidBody> enemyRigidbody;
  engine::Ref<HealthBarController> healthBarController;

 protected:
  ModelAnimControl* HoldingModel() const override;
  void OnCollisionEntered(engine::Collider& other) override;
  void OnCollisionLeft(engine::Collider& other) override;
  void OnTriggerEntered(engine::Collider& other) override;
  void OnBombHit(BombController& slot) override;
  void OnBombPickedUp(BombController& slot) override;
};
