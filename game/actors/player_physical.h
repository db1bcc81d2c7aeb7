#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"
#include "game/actors/bomb_holder.h"

class HealthBarController;
class PlayerController;
class PlayerModelling;

// The player's contacts, on the object that carries its body and collider:
// borders stop the walk, armed bombs and skill areas hurt, waiting bombs are
// picked up into the hand.
// The hand (handHold, isHoldBomb, bomb, bombPhysical1, GetBomb) is the
// holder's, shared with the enemies.
class PlayerPhysical : public BombHolder {
 public:
  engine::Ref<PlayerController> player;
  engine::Ref<PlayerModelling> playerModelling;
  engine::Ref<engine::RigidBody> playerRigidbody;
  engine::Ref<HealthBarController> healthBarController;
  // Damage taken from the "SkillPoison" and "Skill" areas; the player's own
  // bomb damage from the first pick-up on.
  float _dameB = 1.0f;

 protected:
  ModelAnimControl* HoldingModel() const override;
  void OnCollisionEntered(engine::Collider& other) override;
  void OnCollisionLeft(engine::Collider& other) override;
  void OnTriggerEntered(engine::Collider& other) override;
  void OnBombHit(BombController& slot) override;
  void OnBombPickedUp(BombController& slot) override;

 private:
  void TakeDamage(float damage);
};
