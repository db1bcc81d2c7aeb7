#include "app/replay/state_digest.h"

#include "app/level_recorder.h"
#include "engine/runtime/runtime.h"
#include "framework/ui/popup_names.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/boss_controller.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/player_controller.h"
#include "game/data/user_data_constants.h"
#include "game/session/on_game_manager.h"
#include "platform/ads/simulated_ad_network.h"

namespace app::replay {

namespace {

// -1 marks a character without a health bar, which keeps it apart from one whose health is 0.
int Health(const HealthBarController* bar) { return bar ? bar->GetValueCurrent() : -1; }

// Without an end point the aim is the zero vector, so the field still has a fixed value to
// compare.
engine::Vec3 Aim(const engine::Ref<engine::Transform>& endPoint) {
  return endPoint ? endPoint->position() : engine::Vec3{};
}

const char* AdName(platform::AdFormat format) {
  switch (format) {
    case platform::AdFormat::RewardedVideo: return "rewarded";
    case platform::AdFormat::Interstitial: return "interstitial";
    case platform::AdFormat::Banner: return "banner";
  }
  return "ad";
}

}  // namespace

StateDigest StateChecks::Take(std::uint64_t frame) {
  engine::Runtime& runtime = runtime_;
  StateDigest d;
  d.frame = frame;
  d.scene = runtime.scenes().activeScene();
  // The popups open where the screens open them: under the scene's container,
  // looked for again when a scene change has taken it.
  if (!popups_ || !popups_->activeInHierarchy()) popups_ = runtime.FindObject(kPopupContainer);
  if (const engine::SceneObject* container = popups_.get()) {
    // Only direct children that are active count as open popups, in the order the container holds
    // them.
    for (const engine::Transform* child : container->transform().children()) {
      if (child->sceneObject().activeInHierarchy()) d.popups.push_back(child->sceneObject().name());
    }
  }
  // Found, not asked for: asking would install an ad network in a run that
  // has none yet.
  if (auto* ads = dynamic_cast<platform::SimulatedAdNetwork*>(runtime.FindSystem<platform::AdMediation>())) {
    if (const auto showing = ads->showing()) d.ad = AdName(*showing);
  }
  d.storedLevel = runtime.prefs().GetInt(USER_DATA::CurrentLevel);
  d.coins = LevelRecorder::Balance();
  // Without a manager the player and the bombs are left at their defaults.
  if (OnGameManager::Exists()) {
    const OnGameManager& manager = OnGameManager::Instance();
    if (const PlayerController* player = manager.GetPlayerController()) {
      d.player = CharacterState{player->transform().position(), Aim(player->endPointTarget),
                                Health(player->GetHealthBarController())};
    }
    // The slot's index is stored with its position, so a bomb in slot 2 alone gives one entry
    // numbered 2, not 0. The position is the slot's, not that of the bomb object.
    for (std::size_t i = 0; i < manager.bombControllers.size(); ++i) {
      const BombController* slot = manager.bombControllers[i].get();
      if (slot && slot->bomb && slot->bomb->activeInHierarchy()) {
        d.bombs.push_back({static_cast<int>(i), slot->transform().position()});
      }
    }
  }
  // Entries follow the order FindAll gives, so a change in that order changes the digest even when
  // no enemy has moved.
  for (const EnemyController* enemy : runtime.FindAll<EnemyController>()) {
    if (!enemy->sceneObject().activeInHierarchy()) continue;
    d.enemies.push_back(
        {enemy->transform().position(), Aim(enemy->endPointTarget), Health(enemy->GetHealthBarController())});
  }
  // Bosses join the same list after the enemies, with a zero aim. Adding them earlier would shift
  // every enemy's entry.
  for (BossController* boss : runtime.FindAll<BossController>()) {
    if (!boss->sceneObject().activeInHierarchy()) continue;
    d.enemies.push_back({boss->transform().position(), engine::Vec3{},
                         Health(boss->sceneObject().GetComponentInChildren<HealthBarController>(true))});
  }
  // The generator's fingerprint is read instead of drawing a number, which would change the run.
  d.randomDraws = runtime.random().Fingerprint();
  d.gameTime = runtime.clock().time();
  return d;
}

}  // namespace app::replay
