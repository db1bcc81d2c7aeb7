#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/script_component.h"

class BombPhysical;
class HealthBarController;
class PlayerController;
class PlayerModelling;

// The player's contacts, on the object that carries its body and collider:
// borders stop the walk, armed bombs and skill areas hurt, waiting bombs are
// picked up into the hand.
class PlayerPhysical : public engine::ScriptComponent {
 public:
  engine::Ref<PlayerController> player;
  engine::Ref<PlayerModelling> playerModelling;
  engine::Ref<engine::RigidBody> playerRigidbody;
  engine::Ref<engine::Transform> handHold;
  engine::Ref<HealthBarController> healthBarController;
  bool isHoldBomb = false;
  // The held slot.
  engine::Ref<engine::Transform> bomb;
  // The held or last thrown bomb.
  engine::Ref<BombPhysical> bombPhysical1;
  // Damage taken from the "SkillPoison" and "Skill" areas; the player's own
  // bomb damage from the first pick-up on.
  float _dameB = 1.0f;

  // Puts the slot of this bomb body into the hand.
  void GetBomb(engine::SceneObject& bombObj);

 protected:
  void OnCollisionEntered(engine::Collider& other) override;
  void OnCollisionLeft(engine::Collider& other) override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  void TakeDamage(float damage);
};
