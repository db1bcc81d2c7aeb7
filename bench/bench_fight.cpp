// Frames of levels in play, physics step included: the full game scene
// (arena, twelve bomb slots, player, HUD) with a three-enemy layout or the
// boss. The player walks back and forth and throws on a timer; enemies
// wander, pick up and throw; bombs fly, burst, hit, go home and respawn; the
// boss casts its areas. Damage is on: enemies and the player go down, levels
// are won (with their rewards) and lost, and each ended level is set up again
// outside the timing. Every frame is timed on its own; the figures are the
// median and the 99th percentile, the heap allocations all measured frames
// made together, and the levels won and lost while measuring.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "content/scenes.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/session/on_game_manager.h"
#include "support/allocation_counter.h"
#include "support/game_managers.h"

namespace {

constexpr double kFrame = 0.02;

struct FightLevel {
  engine::Runtime rt;
  OnGameManager* manager = nullptr;
  int level = 0;
  int frame = 0;

  explicit FightLevel(int levelIndex) : level(levelIndex) {
    AddGameManagers(rt);
    StartLevel();
  }

  // The level's scene, loaded and prepared as the game does it, time running.
  void StartLevel() {
    DataManager::User().SetCurrentLevel(level);
    if (!rt.scenes().Load("Game")) throw std::runtime_error("the game scene is not registered");
    rt.Tick(kFrame);
    manager = &OnGameManager::Instance();
    manager->GamePrepare();
    for (int i = 0; i < 3; ++i) rt.Tick(kFrame);
    manager->SetPositionBomb();
    rt.clock().SetTimeScale(1.0f);
  }

  // Won, lost, or the player down on the revival offer (declined: a loss).
  bool Ended() const {
    const GAME_STATE state = manager->game_State;
    return state == GAME_STATE::GAME_COMPLETE || state == GAME_STATE::GAME_OVER || state == GAME_STATE::GAME_REVIVAL;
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
  int won = 0;
  int lost = 0;
  // After each frame: a level that ended is counted and set up again.
  auto settle = [&] {
    if (!fight.Ended()) return;
    ++(fight.manager->game_State == GAME_STATE::GAME_COMPLETE ? won : lost);
    fight.StartLevel();
  };
  // Long enough for every path (throws, hits, falls, level ends, respawns,
  // casts) to have run several times and every pool to have reached its
  // high-water mark.
  for (int i = 0; i < 15000; ++i) {
    fight.Frame();
    settle();
  }
  won = lost = 0;
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(state.max_iterations));
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    fight.Frame();
    const auto end = std::chrono::steady_clock::now();
    allocations += bench::AllocationCount() - before;
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    settle();
  }
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["frames"] = static_cast<double>(micros.size());
  state.counters["won"] = won;
  state.counters["lost"] = lost;
}

void BM_FightFrameThreeEnemies(benchmark::State& state) { RunLevel(state, 4); }
BENCHMARK(BM_FightFrameThreeEnemies)->UseManualTime()->Iterations(30000)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_FightFrameBoss(benchmark::State& state) { RunLevel(state, kBossLevelIndex); }
BENCHMARK(BM_FightFrameBoss)->UseManualTime()->Iterations(30000)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace
