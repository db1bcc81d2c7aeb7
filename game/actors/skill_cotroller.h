#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class EnemyController;

// Gives an enemy a one-second skill: its effect (SkillPlayer element 0) shows
// while the enemy stands frozen. Nothing runs on its own; on the enemy's model
// object it also answers the animation event "EnemyGetSkill".
class SkillCotroller : public engine::ScriptComponent, public engine::AnimationEventReceiver {
 public:
  std::vector<engine::Ref<engine::SceneObject>> SkillPlayer;
  engine::Ref<EnemyController> enemyController;
  int _idsSkillCurrent = 0;

  void EnemyGetSkill();
  void Skill1();
  void Skill2() {}
  void Skill3() {}
  void Skill4() {}

  bool OnAnimationEvent(std::string_view handler) override;

 private:
  engine::Sequence IESkill1();
};
