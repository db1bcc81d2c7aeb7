/*
 * Runs the boss's attack cycle: a timer starts the skill animation, and the animation's callback
 * lights a group of skill areas one after another. `_count` links the two halves: it is advanced
 * when the animation starts and read when the callback fires. Areas still lit are switched off
 * when the next cycle begins, and on every frame while the boss is inactive or the player is dead.
 */
#include "game/actors/boss_controller.h"

#include <array>
#include <limits>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/actors/boss_modelling.h"
#include "game/actors/player_controller.h"
#include "game/session/on_game_manager.h"

namespace {

// The cast groups by _count modulo 3, so the first cast of a fight (count 1)
// lights the far end of the player's side.
constexpr std::array<int, 4> kGroupCountZero = {0, 1, 2, 3};
constexpr std::array<int, 4> kGroupCountOne = {3, 4, 5, 6};
constexpr std::array<int, 3> kGroupCountTwo = {2, 3, 4};
constexpr double kAreaStagger = 0.2;

}  // namespace

void BossController::OnFirstFrame() {
  OnGameManager::Instance().AddSubcriber(*this);
  _ranTSkill = runtime().random().FloatRange(minTSkill, maxTSkill);
}

void BossController::OnFrame() {
  const PlayerController* player = OnGameManager::Instance().GetPlayerController();
  // The timer stands still here rather than resetting. Clearing the areas each frame also catches
  // those that an `IECast` still running lights after the fight has ended.
  if (!canActive || (player && player->isDeath)) {
    SwitchOffSkills();
    return;
  }
  _Tskill += runtime().clock().deltaTime();
  if (!(_Tskill > _ranTSkill)) return;
  SwitchOffSkills();
  if (BossModelling* model = bossModelling.get()) {
    model->PlayAnimSkillBoss();
    // Runs at the clip's cast moment, after `_count` has moved on below: the first cast sees 1 and
    // lights areas 3 to 6.
    model->CallBackBegin = [this] { ActiveSkill(); };
  }
  _count += 1;
  _ranTSkill = runtime().random().FloatRange(minTSkill, maxTSkill);
  _Tskill = 0.0f;
}

void BossController::SwitchOffSkills() {
  for (const auto& area : skills) {
    if (engine::SceneObject* o = area.get(); o && o->activeSelf()) o->SetActive(false);
  }
}

void BossController::ActiveSkill() {
  switch (_count % 3) {
    case 1: StartSequence(IECast(kGroupCountOne.data(), kGroupCountOne.size())); break;
    case 2: StartSequence(IECast(kGroupCountTwo.data(), kGroupCountTwo.size())); break;
    default: StartSequence(IECast(kGroupCountZero.data(), kGroupCountZero.size())); break;
  }
}

// `areas` must outlive the waits between steps; the groups passed in are namespace constants, so
// they do. A group of four lights at 0, 0.2, 0.4 and 0.6 s.
engine::Sequence BossController::IECast(const int* areas, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(areas[i]);
    if (index < skills.size()) {
      if (engine::SceneObject* area = skills[index].get()) {
        // Off and on again: the area's sequence starts over from its marker.
        area->SetActive(false);
        area->SetActive(true);
      }
    } else {
      engine::log::Error(engine::Str("BossController: no skill area ", index, " (", skills.size(), " areas)"));
    }
    co_await engine::WaitSeconds(kAreaStagger);
  }
}

// Restarts the wait only; `_count` is kept, so the groups go on in turn.
void BossController::ResetTime() {
  _ranTSkill = runtime().random().FloatRange(minTSkill, maxTSkill);
  _Tskill = 0.0f;
}

void BossController::BossLose() {
  if (BossModelling* model = bossModelling.get()) model->PlayAnimLoser();
}

int BossController::GetSkillNearPlayer() const {
  const PlayerController* player = OnGameManager::Instance().GetPlayerController();
  if (!player) return -1;
  const engine::Vec3 at = player->transform().position();
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < skills.size(); ++i) {
    const engine::SceneObject* area = skills[i].get();
    if (!area) continue;
    // Squared distances order the same as real ones, so no root is needed.
    const float d = (area->transform().position() - at).LengthSquared();
    if (d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}
