// Whole headless levels as the balance tool and `--headless --autoplay` play
// them: a fresh installation, the start scene, the loading and home screens,
// the loadout and the fight to its end, one after another on this thread.
// The figure is wall time per 30 s of game time, start-up included; beside it
// the processor time, which on a machine shared with other work says what the
// levels cost apart from waiting for a processor.
#include <benchmark/benchmark.h>

#include "app/balance_level.h"
#include "game/data/level_cycle.h"

namespace {

constexpr int kRunsPerIndex = 5;

void BM_HeadlessLevels(benchmark::State& state) {
  double wall = 0.0;
  double cpu = 0.0;
  double game = 0.0;
  int levels = 0;
  for (auto _ : state) {
    for (int run = 0; run < kRunsPerIndex; ++run) {
      for (int index = 0; index < kLevelsInCycle; ++index) {
        const app::BalanceLevel level = app::PlayBalanceLevel(index, run, 1, nullptr);
        wall += level.wallSeconds;
        cpu += level.cpuSeconds;
        if (level.finished) game += level.result.seconds;
        ++levels;
      }
    }
  }
  state.counters["levels"] = levels;
  state.counters["wall_s_per_30s_game"] = game > 0.0 ? wall / game * 30.0 : 0.0;
  state.counters["cpu_s_per_30s_game"] = game > 0.0 ? cpu / game * 30.0 : 0.0;
}
BENCHMARK(BM_HeadlessLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
