/*
 * Runs a timed skill that shows an effect and blocks the enemy's activity, then undoes both. An
 * animation event or a direct call enters through EnemyGetSkill, which starts the sequence only
 * for skill index 0.
 */
#include "game/actors/skill_cotroller.h"

#include "engine/scene/scene_object.h"
#include "game/actors/enemy_controller.h"

namespace {
constexpr double kSkillSeconds = 1.0;
}  // namespace

void SkillCotroller::EnemyGetSkill() {
  if (_idsSkillCurrent == 0) Skill1();
}

void SkillCotroller::Skill1() { StartSequence(IESkill1()); }

engine::Sequence SkillCotroller::IESkill1() {
  engine::SceneObject* effect = SkillPlayer.empty() ? nullptr : SkillPlayer[0].get();
  if (effect) effect->SetActive(true);
  if (EnemyController* enemy = enemyController.get()) enemy->canActivity = false;
  co_await engine::WaitSeconds(kSkillSeconds);
  // The effect and the enemy are looked up again because either reference may have changed during
  // the wait.
  if (engine::SceneObject* shown = SkillPlayer.empty() ? nullptr : SkillPlayer[0].get()) shown->SetActive(false);
  if (EnemyController* enemy = enemyController.get()) enemy->canActivity = true;
}

bool SkillCotroller::OnAnimationEvent(std::string_view handler) {
  if (handler != "EnemyGetSkill") return false;
  EnemyGetSkill();
  return true;
}
