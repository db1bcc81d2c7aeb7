#include "app/autoplay_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/button_presser.h"
#include "app/level_recorder.h"
#include "content/names/shop_names.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_system.h"
#include "framework/ads/ads_manager.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_slots.h"
#include "game/actors/boss_controller.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/enemy_physical.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/player_controller.h"
#include "game/actors/player_physical.h"
#include "game/actors/skill_effect.h"
#include "game/actors/type_option.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/loading_panel.h"
#include "game/session/on_game_manager.h"

namespace app {

namespace {

constexpr int kFingerId = 41;
// Where the finger touches to aim: on the arena, away from every button (as
// shares of the screen's width and height).
constexpr float kTouchAtX = 0.5f;
constexpr float kTouchAtY = 0.6f;
using content::names::loadout::kFreeStart;
using content::names::loadout::kSkillStart;
using content::names::loadout::kTwoBombStart;
// With videos to be had, each of the two video starts is taken one time in
// this many.
constexpr int kStartRolls = 4;
// Frames a video start may take before the bot takes the free one instead:
// longer than any video of the simulated network.
constexpr int kVideoPatienceFrames = 60 * 20;
// Close enough to the target, in world units along the screen's x.
constexpr float kWalkTolerance = 0.25f;
// The aim point turns about 1.25 degrees a frame: within a frame's turn of the
// target, let go.
constexpr float kAimToleranceDegrees = 1.3f;
// A bomb flies its path in one second: moving enemies are led by that much.
constexpr float kFlightSeconds = 1.0f;
// Stand clear of a lit skill area, and of where an enemy's bomb will land, by
// this much.
constexpr float kSkillAreaClearance = 2.0f;
constexpr float kDodgeClearance = 1.4f;
// How far along the screen's x the walking arc reaches before its borders, and
// the room a dodge needs inside them.
constexpr float kArcHalfWidth = 4.2f;
constexpr float kDodgeRoom = 1.5f;
// Choosing whom to aim at: an enemy's distance from the aim point counts its
// own speed this many times over, and one that is not standing still this
// much more.
constexpr float kSpeedWeight = 2.0f;
constexpr float kWalkingPenalty = 4.0f;
// A level that runs this long means the bot is stuck.
constexpr double kLevelTimeLimit = 300.0;

}  // namespace

// The level-end presser draws from the same seed; a different stream keeps
// the two sets of choices apart.
AutoplayBot::AutoplayBot(LevelRecorder& recorder, std::uint64_t seed)
    : recorder_(recorder), random_(seed ^ 0x6C6F61646F7574ull) {}

void AutoplayBot::OnFrame() {
  LevelRecorder* recorder = recorder_.get();
  const bool playing = recorder && recorder->playing() && OnGameManager::Exists();
  if (!playing) {
    if (wasPlaying_) {
      Touch(false);
      SetJoystick(0.0f);
    }
    wasPlaying_ = false;
    if (recorder && !recorder->done()) ChooseLoadout();
    return;
  }
  if (!wasPlaying_) {
    // A new level: nothing carries over from the last one.
    healthSum_ = -1;
    playerHealth_ = -1;
    lastEnemies_.clear();
    wasHolding_ = false;
    recorder->current().start = start_;
  }
  wasPlaying_ = true;
  // Paused (under the pause popup): hands off until the level runs again.
  if (runtime().clock().timeScale() == 0.0f) return;
  if (recorder->levelSeconds() > kLevelTimeLimit) {
    recorder->Stop(engine::Str("the autoplay bot played level ", recorder->current().number, " for more than ",
                               kLevelTimeLimit, " s of game time without an end"));
    return;
  }
  CountHits();
  OnGameManager& manager = OnGameManager::Instance();
  if (PlayerController* player = manager.GetPlayerController()) Play(manager, *player);
}

void AutoplayBot::ChooseLoadout() {
  BuyItemPopup* popup = BuyItemPopup::instance();
  // The popup is ready once the preparation has frozen the level behind it.
  if (!popup || !popup->sceneObject().activeInHierarchy() || runtime().clock().timeScale() != 0.0f) return;
  // A finger waits for the loading screen to go and the popup to have grown
  // to its full size, as the eye does.
  if (LoadingPanel::Exists() && LoadingPanel::Instance().IsShown()) return;
  const engine::SceneObject* window = popup->window.get();
  if (window && window->transform().localScale().x < 1.0f) return;
  if (popup == choseOn_.get()) {
    if (choseFree_ || ++framesSinceChoice_ < kVideoPatienceFrames) return;
    engine::log::Info("autoplay: the video start did not go through; taking the free start");
    choseFree_ = Press(kFreeStart);
    if (choseFree_) start_ = "free";
    return;
  }
  const char* choice = kFreeStart;
  if (AdsManager::Instance().IsRewardedVideoAvailable()) {
    const int roll = random_.Below(kStartRolls);
    if (roll == 0) choice = kTwoBombStart;
    if (roll == 1) choice = kSkillStart;
  }
  if (!Press(choice)) return;
  choseOn_ = popup;
  framesSinceChoice_ = 0;
  choseFree_ = choice == kFreeStart;
  start_ = choice == kTwoBombStart ? "two-bomb" : choice == kSkillStart ? "skill" : "free";
}

bool AutoplayBot::Press(const char* button) { return finger_.Press(runtime(), button); }

void AutoplayBot::SetJoystick(float x) {
  if (!OnGameManager::Exists()) return;
  if (engine::Joystick* stick = OnGameManager::Instance().GetJoystick()) stick->SetKeyboardAxis(x, 0.0f);
}

void AutoplayBot::Touch(bool down) {
  if (down == fingerDown_) return;
  fingerDown_ = down;
  // A finger on the arena, away from every button.
  const auto& device = runtime().device();
  engine::Vec2 where{device.screenWidth * kTouchAtX, device.screenHeight * kTouchAtY};
  engine::Input& input = engine::Input::Of(runtime());
  if (down) {
    input.PressPointer(kFingerId, where);
  } else {
    input.ReleasePointer(kFingerId, where);
  }
}

float AutoplayBot::WalkToward(float playerX, float targetX) const {
  const float gap = targetX - playerX;
  if (std::fabs(gap) < kWalkTolerance) return 0.0f;
  return gap > 0.0f ? 1.0f : -1.0f;
}

void AutoplayBot::CountHits() {
  // What the health bars show: every step an enemy or the boss loses is a hit.
  int sum = 0;
  for (EnemyController* enemy : runtime().FindAll<EnemyController>()) {
    if (HealthBarController* bar = enemy->GetHealthBarController()) sum += bar->GetValueCurrent();
  }
  for (BossController* boss : runtime().FindAll<BossController>()) {
    if (HealthBarController* bar = boss->sceneObject().GetComponentInChildren<HealthBarController>(true)) {
      sum += bar->GetValueCurrent();
    }
  }
  if (healthSum_ >= 0 && sum < healthSum_) recorder_->current().hits += healthSum_ - sum;
  healthSum_ = sum;
  // And its own bar: every step lost is damage taken (a heal is not undone).
  if (!OnGameManager::Exists()) return;
  PlayerController* player = OnGameManager::Instance().GetPlayerController();
  HealthBarController* own = player ? player->GetHealthBarController() : nullptr;
  if (!own) return;
  const int health = own->GetValueCurrent();
  if (playerHealth_ >= 0 && health < playerHealth_) recorder_->current().damage += playerHealth_ - health;
  playerHealth_ = health;
}

bool AutoplayBot::AimTargetX(float aimX, float& targetX) {
  std::vector<engine::Vec3> now;
  // An enemy holding a bomb stands still until it has thrown: the surest hit.
  std::vector<bool> standing;
  for (EnemyController* enemy : runtime().FindAll<EnemyController>()) {
    if (enemy->_isDead || !enemy->enemyObject || !enemy->enemyObject->activeInHierarchy()) continue;
    now.push_back(enemy->transform().position());
    standing.push_back(enemy->enemyPhysical && enemy->enemyPhysical->isHoldBomb);
  }
  for (BossController* boss : runtime().FindAll<BossController>()) {
    if (boss->canActive && boss->sceneObject().activeInHierarchy()) {
      now.push_back(boss->transform().position());
      standing.push_back(true);
    }
  }
  // Velocities from the last frame, matched by order (the set rarely changes).
  const float dt = runtime().clock().deltaTime();
  enemyVelocities_.assign(now.size(), engine::Vec3{});
  if (lastEnemies_.size() == now.size() && dt > 0.0f) {
    for (std::size_t i = 0; i < now.size(); ++i) enemyVelocities_[i] = (now[i] - lastEnemies_[i]) / dt;
  }
  lastEnemies_ = now;
  if (now.empty()) return false;
  // The enemy nearest to where the aim already is, counting one that moves, or
  // may start to, as farther away.
  auto cost = [&](std::size_t i) {
    return std::fabs(now[i].x - aimX) + kSpeedWeight * std::fabs(enemyVelocities_[i].x) +
           (standing[i] ? 0.0f : kWalkingPenalty);
  };
  std::size_t best = 0;
  for (std::size_t i = 1; i < now.size(); ++i) {
    if (cost(i) < cost(best)) best = i;
  }
  targetX = standing[best] ? now[best].x : now[best].x + enemyVelocities_[best].x * kFlightSeconds;
  return true;
}

namespace {
// The squared distance of the aim point from the centre, in the ground plane.
float aimRadius2(const engine::Vec3& aim, const engine::Vec3& centre) {
  const float dx = aim.x - centre.x, dz = aim.z - centre.z;
  return dx * dx + dz * dz;
}
}  // namespace

bool AutoplayBot::DodgeIncoming(const engine::Vec3& player, float& axis) const {
  // An enemy that holds a bomb shows where it will land: the end of its
  // aiming curve. Step out of the way before it flies.
  for (EnemyController* enemy : runtime().FindAll<EnemyController>()) {
    if (enemy->_isDead || !enemy->enemyPhysical || !enemy->enemyPhysical->isHoldBomb || !enemy->endPointTarget) {
      continue;
    }
    const float landing = enemy->endPointTarget->position().x;
    const float gap = player.x - landing;
    if (std::fabs(gap) < kDodgeClearance) {
      axis = gap >= 0.0f ? 1.0f : -1.0f;
      // Near a border, step the other way round the landing point.
      if (std::fabs(player.x + axis * kDodgeRoom) > kArcHalfWidth) axis = -axis;
      return true;
    }
  }
  return false;
}

bool AutoplayBot::DodgeSkillAreas(const engine::Vec3& player, float& axis) const {
  for (SkillEffect* area : runtime().FindAll<SkillEffect>()) {
    if (!area->sceneObject().activeInHierarchy()) continue;
    const engine::Vec3 p = area->transform().position();
    const float gap = player.x - p.x;
    if (std::fabs(gap) < kSkillAreaClearance && std::fabs(player.z - p.z) < kSkillAreaClearance) {
      axis = gap >= 0.0f ? 1.0f : -1.0f;
      return true;
    }
  }
  return false;
}

void AutoplayBot::Play(OnGameManager& manager, PlayerController& player) {
  if (player.isDeath || manager.isWin) {
    SetJoystick(0.0f);
    Touch(false);
    return;
  }
  const engine::Vec3 me = player.transform().position();
  const bool holding = player.GetPlayerPhysical() && player.GetPlayerPhysical()->isHoldBomb;
  if (holding && !wasHolding_) Touch(true);  // the finger goes down to aim
  wasHolding_ = holding;

  if (!holding) {
    Touch(false);
    float axis = 0.0f;
    if (!DodgeSkillAreas(me, axis) && !DodgeIncoming(me, axis)) {
      // Walk to the nearest bomb waiting on the player's side.
      constexpr float kNone = std::numeric_limits<float>::infinity();
      float bestX = 0.0f;
      float bestGap = kNone;
      for (std::size_t i = 0; i < manager.bombControllers.size() && i < kPlayerBombSlotsEnd; ++i) {
        BombController* slot = manager.bombControllers[i].get();
        if (!slot || slot->isHold || !slot->bomb || !slot->bomb->activeInHierarchy()) continue;
        const float x = slot->transform().position().x;
        if (std::fabs(x - me.x) < bestGap) {
          bestGap = std::fabs(x - me.x);
          bestX = x;
        }
      }
      axis = bestGap < kNone ? WalkToward(me.x, bestX) : WalkToward(me.x, 0.0f);
    }
    SetJoystick(axis);
    return;
  }

  // The finger is already up: the throw happens in this frame.
  if (!fingerDown_) {
    SetJoystick(0.0f);
    return;
  }
  // Aiming: the aim point is the end of the aiming curve.
  const engine::Vec3 aim = player.endPointTarget ? player.endPointTarget->position() : me;
  float targetX = 0.0f;
  if (!AimTargetX(aim.x, targetX)) {
    SetJoystick(0.0f);
    return;
  }
  if (PlayerController::CurrentOption() == TypeOption::Option1) {
    // The stick turns the aim point around the arena centre: compare the
    // angles round the centre, which the turn changes evenly.
    const engine::Vec3 centre = manager.GetTargetObject() ? manager.GetTargetObject()->position() : engine::Vec3{};
    auto angleOf = [&](float x, float z) { return std::atan2(x - centre.x, z - centre.z) * engine::mathf::kRadToDeg; };
    const float targetZ =
        centre.z + std::sqrt(std::max(0.0f, aimRadius2(aim, centre) - (targetX - centre.x) * (targetX - centre.x)));
    const float gapDegrees = angleOf(targetX, targetZ) - angleOf(aim.x, aim.z);
    const float gap = targetX - aim.x;
    if (std::fabs(gapDegrees) < kAimToleranceDegrees) {
      SetJoystick(0.0f);
      Touch(false);  // lifting the finger throws
      ++recorder_->current().throws;
      return;
    }
    SetJoystick(gap > 0.0f ? 1.0f : -1.0f);
  } else {
    // The aim point mirrors the player: walk to the mirror of the target.
    const float axis = WalkToward(me.x, -targetX);
    SetJoystick(axis);
    if (axis == 0.0f) {
      Touch(false);
      ++recorder_->current().throws;
    }
  }
}

}  // namespace app
