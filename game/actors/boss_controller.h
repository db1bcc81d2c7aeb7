#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "game/session/i_game_subscriber.h"

class BossModelling;
class BossPhysical;

// The boss of the boss level: stands still and, every minTSkill to maxTSkill
// seconds, plays its skill animation; at the animation's cast moment it
// lights a group of skill areas on the player's side, 0.2 s apart, the groups
// taking turns (areas 3-6, then 2-4, then 0-3). It throws no bombs.
class BossController final : public engine::ScriptComponent, public IGameSubscriber {
 public:
  engine::Ref<BossPhysical> bossPhysical;
  engine::Ref<BossModelling> bossModelling;
  float minTSkill = 4.0f;
  float maxTSkill = 5.0f;
  // The skill areas; indices 0 to 6 are cast.
  std::vector<engine::Ref<engine::SceneObject>> skills;
  std::vector<engine::Ref<engine::SceneObject>> colliderSkills;
  // False once the boss is defeated: no more casts, areas off.
  bool canActive = true;
  float _ranTSkill = 0.0f;
  float _Tskill = 0.0f;
  int _count = 0;

  void GamePrepare() override {}
  void GameStart() override {}
  void GameRevival() override {}
  void GamePause() override {}
  void GameResume() override {}
  void GameOver() override {}
  void GameCompleted() override {}

  // The cast moment: lights the group chosen by _count.
  void ActiveSkill();
  void ResetTime();
  void BossLose();
  // The skill area nearest to the player (the lower index on a tie), or -1
  // when there is no player or no area.
  int GetSkillNearPlayer() const;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SwitchOffSkills();
  engine::Sequence IECast(const int* areas, std::size_t count);
};
