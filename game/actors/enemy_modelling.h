#pragma once

#include <string_view>

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/ref.h"
#include "game/actors/model_anim_control.h"

class EnemyController;
class EnemyPhysical;

// An enemy's model: answers its clips' events.
class EnemyModelling : public ModelAnimControl, public engine::AnimationEventReceiver {
 public:
  engine::Ref<EnemyController> enemyController;
  engine::Ref<EnemyPhysical> enemyPhysical;

  // The throw clip is over: idle, and the enemy wanders again.
  void EndThrowObject();
  void BeginThrow() {}
  void EndGetObject() {}
  // The death clip is over: the enemy is gone.
  void EndDeath();
  // Idle again; an enemy that holds no bomb wanders again.
  void EndHit();
  void ChangeSkin();
  void EndChangeSkin();
  void MoveHonzital(float axisHorizontal) { PlayAnimMoveHonzital(axisHorizontal); }

  bool OnAnimationEvent(std::string_view handler) override;
};
