#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/item_catalogue.h"
#include "content/remote_config_tables.h"
#include "content/scenes.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "framework/keep_across_scenes.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/curve_line.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/enemy_physical.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/player_controller.h"
#include "game/actors/player_physical.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/game_panel.h"
#include "game/session/on_game_manager.h"
#include "platform/settings/deployment.h"

namespace game_testing {

// The game scene, loaded for real and driven frame by frame: the persistent
// managers the start scene would have placed (player data, the item
// catalogue, the remote configuration with its built-in tables), then "Game"
// loaded with the engine's scene loader and a level prepared and started
// with the loadout popup's free start.
struct FightScene : ::testing::Test {
  // One physics step per frame, so contacts fall on known frames.
  static constexpr double kFrame = 0.02;

  engine::Runtime rt;
  engine::CaptureSink log;
  engine::Input& input = engine::Input::Of(rt);
  UserData* user = nullptr;
  RemoteConfig* config = nullptr;
  GlobalConfig* catalogue = nullptr;
  OnGameManager* manager = nullptr;
  PlayerController* player = nullptr;

  explicit FightScene(engine::RuntimeOptions options = {}) : rt(std::move(options)) {
    {
      engine::ConstructionScope scope(rt);
      engine::SceneObject& root = rt.CreateObject("Managers");
      root.AddComponent<KeepAcrossScenes>();
      engine::SceneObject& data = rt.CreateObject("DataManager", &root);
      auto& dataManager = data.AddComponent<DataManager>();
      user = &data.AddComponent<UserData>();
      dataManager.userData = user;
      dataManager.globalData = &data.AddComponent<GlobalData>();
      catalogue = &rt.CreateObject("GlobalConfig", &root).AddComponent<GlobalConfig>();
      content::FillCatalogue(*catalogue);
      config = &rt.CreateObject("RemoteConfig", &root).AddComponent<RemoteConfig>();
      content::SetBuiltInRemoteConfig(*config, platform::Deployment::Of(rt).settings);
    }
    config->LoadLevelEnemy();
    content::RegisterContent(rt);
  }

  // Loads the game scene, prepares `level` (the stored CurrentLevel) and
  // starts it with the loadout popup's free start.
  void StartLevel(int level) {
    LoadLevel(level);
    BuyItemPopup* loadout = BuyItemPopup::instance();
    ASSERT_NE(loadout, nullptr);
    loadout->OnNormalBombButtonClicked();
  }

  // Loads and prepares, up to the frozen world of the pre-level popup.
  void LoadLevel(int level) {
    user->SetCurrentLevel(level);
    ASSERT_TRUE(rt.scenes().Load("Game"));
    rt.Tick(kFrame);  // the new scene's first frame: the manager's isLoaded starts false
    manager = &OnGameManager::Instance();
    player = manager->GetPlayerController();
    ASSERT_NE(player, nullptr);
    manager->GamePrepare();
    for (int i = 0; i < 5 && rt.clock().timeScale() != 0.0f; ++i) rt.Tick(kFrame);
    ASSERT_EQ(rt.clock().timeScale(), 0.0f);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
  // Ticks until `done` holds, at most `limit` seconds; false if it never did.
  template <class Pred>
  bool Until(Pred done, double limit) {
    for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
      if (done()) return true;
      rt.Tick(kFrame);
    }
    return done();
  }

  BombController& Slot(int i) const { return *manager->bombControllers[static_cast<std::size_t>(i)]; }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  // Slots in [from, to) whose bomb body is switched on.
  std::vector<int> ShownSlots(int from, int to) const {
    std::vector<int> shown;
    for (int i = from; i < to; ++i) {
      if (Shown(Slot(i).bomb)) shown.push_back(i);
    }
    return shown;
  }
  std::vector<EnemyController*> Enemies() const {
    std::vector<EnemyController*> out;
    for (EnemyController* e : rt.FindAll<EnemyController>()) {
      if (!e->sceneObject().destroyRequested()) out.push_back(e);
    }
    return out;
  }
  PlayerPhysical& Physical() const { return *player->GetPlayerPhysical(); }
  int PlayerHealth() const { return player->GetHealthBarController()->GetValueCurrent(); }

  // Degrees from the middle of a side, positive toward +x.
  static float AngleOf(const engine::Vec3& p) { return std::atan2(p.x, std::fabs(p.z)) * 180.0f / 3.14159265f; }
  engine::Joystick& Stick() const { return *manager->GetJoystick(); }

  // Walks the player with a fully deflected stick until it stands at
  // `angle` (within one frame's step) or holds a bomb.
  void WalkTo(float angle) {
    for (int i = 0; i < 200 && !Physical().isHoldBomb; ++i) {
      const float at = AngleOf(player->transform().position());
      if (std::fabs(at - angle) < 1.2f) break;
      Stick().SetKeyboardAxis(at < angle ? 1.0f : -1.0f, 0.0f);
      rt.Tick(kFrame);
    }
    Stick().SetKeyboardAxis(0.0f, 0.0f);
  }
  // Walks to the first waiting bomb on the player's side and picks it up.
  BombController& PickUpBomb() {
    const std::vector<int> waiting = ShownSlots(0, 6);
    EXPECT_FALSE(waiting.empty());
    BombController& slot = Slot(waiting.empty() ? 0 : waiting.front());
    WalkTo(AngleOf(slot.transform().position()));
    Until([&] { return Physical().isHoldBomb; }, 1.0);
    EXPECT_TRUE(Physical().isHoldBomb);
    return slot;
  }
  // The bomb in the player's hand, picking one up first if need be.
  BombController& HoldABomb() {
    if (engine::Transform* held = Physical().bomb.get(); held && Physical().isHoldBomb) {
      return *held->sceneObject().GetComponent<BombController>();
    }
    return PickUpBomb();
  }
  // Under the first control scheme: turns the aim point (with the stick)
  // until it lies at `angle` on the enemies' side.
  void AimAt(float angle) {
    engine::Transform& aim = *player->endPointTarget;
    for (int i = 0; i < 200; ++i) {
      const float at = AngleOf(aim.position());
      if (std::fabs(at - angle) < 1.6f) break;
      Stick().SetKeyboardAxis(at < angle ? 1.0f : -1.0f, 0.0f);
      rt.Tick(kFrame);
    }
    Stick().SetKeyboardAxis(0.0f, 0.0f);
  }
  // Lifts a finger: the primary release of the next frame.
  void Release() {
    input.PressPointer(0, {540.0f, 1100.0f});
    input.ReleasePointer(0, {540.0f, 1100.0f});
    rt.Tick(kFrame);
  }
  // Puts an enemy right on a waiting bomb of its side, so it picks it up at
  // the next physics step.
  void StandOnBomb(EnemyController& enemy, const BombController& slot) {
    engine::Vec3 at = slot.transform().position();
    at.y = enemy.transform().position().y;
    enemy.transform().SetPosition(at);
  }
};

}  // namespace game_testing
