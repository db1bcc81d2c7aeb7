// One frame of a level in play, physics step included: the full game scene
// (arena, twelve bomb slots, player, HUD) with a three-enemy layout or the
// boss. The player walks back and forth and throws on a timer; enemies
// wander, pick up and throw; bombs fly, burst, go home and respawn; the boss
// casts its areas. Damage is set to zero on every side so the level never
// ends and every frame measured is a frame of play.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "content/item_catalogue.h"
#include "content/remote_config_tables.h"
#include "content/scenes.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "framework/keep_across_scenes.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/player_controller.h"
#include "game/actors/player_physical.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/session/on_game_manager.h"
#include "platform/settings/deployment.h"
#include "support/allocation_counter.h"

namespace {

constexpr double kFrame = 0.02;

struct FightLevel {
  engine::Runtime rt;
  OnGameManager* manager = nullptr;
  int frame = 0;

  explicit FightLevel(int level) {
    {
      engine::ConstructionScope scope(rt);
      engine::SceneObject& root = rt.CreateObject("Managers");
      root.AddComponent<KeepAcrossScenes>();
      engine::SceneObject& data = rt.CreateObject("DataManager", &root);
      auto& dataManager = data.AddComponent<DataManager>();
      dataManager.userData = &data.AddComponent<UserData>();
      dataManager.globalData = &data.AddComponent<GlobalData>();
      content::FillCatalogue(rt.CreateObject("GlobalConfig", &root).AddComponent<GlobalConfig>());
      auto& config = rt.CreateObject("RemoteConfig", &root).AddComponent<RemoteConfig>();
      content::SetBuiltInRemoteConfig(config, platform::Deployment::Of(rt).settings);
    }
    RemoteConfig& config = RemoteConfig::Instance();
    config.LoadLevelEnemy();
    for (LevelEnemyData& entry : config.levelEnemyDatas) entry.dame = 0.0f;
    content::RegisterContent(rt);
    DataManager::User().SetCurrentLevel(level);
    if (!rt.scenes().Load("Game")) throw std::runtime_error("the game scene is not registered");
    rt.Tick(kFrame);
    manager = &OnGameManager::Instance();
    manager->GamePrepare();
    for (int i = 0; i < 3; ++i) rt.Tick(kFrame);
    manager->SetPositionBomb();
    rt.clock().SetTimeScale(1.0f);
    PlayerController& player = *manager->GetPlayerController();
    player.damePlayer = 0.0f;
    player.GetPlayerPhysical()->_dameB = 0.0f;
  }

  // The player's hand: walk one way for 1.5 s, then the other; lift the
  // finger every 1.2 s.
  void Frame() {
    ++frame;
    if (engine::Joystick* stick = manager->GetJoystick(); stick && frame % 75 == 1) {
      stick->SetKeyboardAxis((frame / 75) % 2 == 0 ? 1.0f : -1.0f, 0.0f);
    }
    if (frame % 60 == 0) {
      engine::Input& input = engine::Input::Of(rt);
      input.PressPointer(0, {540.0f, 1100.0f});
      input.ReleasePointer(0, {540.0f, 1100.0f});
    }
    rt.Tick(kFrame);
  }
};

void RunLevel(benchmark::State& state, int level) {
  FightLevel fight(level);
  // Long enough for every path (throws, bursts, resets, respawns, casts) to
  // have run and every buffer to have reached its size.
  for (int i = 0; i < 3000; ++i) fight.Frame();
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) fight.Frame();
  const double iterations = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / iterations);
  state.counters["enemies"] = benchmark::Counter(static_cast<double>(fight.manager->EnemyRemain));
}

void BM_FightFrameThreeEnemies(benchmark::State& state) { RunLevel(state, 4); }
BENCHMARK(BM_FightFrameThreeEnemies)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FightFrameBoss(benchmark::State& state) { RunLevel(state, 9); }
BENCHMARK(BM_FightFrameBoss)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
