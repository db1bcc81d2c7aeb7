#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/script_component.h"

class BombPhysical;
class EnemyController;
class EnemyModelling;
class HealthBarController;

// An enemy's contacts, on the object that carries its body and collider:
// borders stop its wandering, the player's bombs and fire areas hurt it,
// waiting bombs on its side are picked up into the hand.
class EnemyPhysical : public engine::ScriptComponent {
 public:
  engine::Ref<EnemyController> enemyController;
  engine::Ref<EnemyModelling> enemyModelling;
  engine::Ref<engine::RigidBody> enemyRigidbody;
  engine::Ref<engine::Transform> handHold;
  engine::Ref<HealthBarController> healthBarController;
  bool isHoldBomb = false;
  // The held slot.
  engine::Ref<engine::Transform> bomb;
  // The held or last thrown bomb.
  engine::Ref<BombPhysical> bombPhysical1;

  // Puts the slot of this bomb body into the hand.
  void GetBomb(engine::SceneObject& bombObj);

 protected:
  void OnCollisionEntered(engine::Collider& other) override;
  void OnCollisionLeft(engine::Collider& other) override;
  void OnTriggerEntered(engine::Collider& other) override;
};
