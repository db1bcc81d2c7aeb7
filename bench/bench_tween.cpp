// The tween system's per-frame update: 200 running move and scale tweens, as
// a busy screen has (coins, popups, icons), and the twelve throw paths of a
// level in flight at once.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "support/allocation_counter.h"

namespace {

// Arg: the scale tweens' ease, 0 for the default, 1 for InOutElastic (the
// dearest ease: an exp2 and a sin per step).
void BM_TweensFrame(benchmark::State& state) {
  const engine::Ease scaleEase = state.range(0) == 0 ? engine::kDefaultEase : engine::Ease::InOutElastic;
  engine::Runtime rt;
  engine::Tweens& tweens = engine::Tweens::Of(rt);
  for (int i = 0; i < 200; ++i) {
    engine::Transform& t = rt.CreateObject("object").transform();
    const float d = 0.5f + 0.01f * static_cast<float>(i);
    // Endless loops keep every tween running however long the benchmark runs.
    if (i % 2 == 0) {
      tweens.Move(t, {static_cast<float>(i), 1, 2}, d).SetLoops(-1).OnUpdate(t.sceneObject(), [] {});
    } else {
      tweens.Scale(t, 1.5f, d).SetEase(scaleEase).SetLoops(-1);
    }
  }
  tweens.LateFrame(0.016f, 0.016f);  // first steps take the start values
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) tweens.LateFrame(0.016f, 0.016f);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / state.iterations());
}
BENCHMARK(BM_TweensFrame)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TweensThrowPathsFrame(benchmark::State& state) {
  engine::Runtime rt;
  engine::Tweens& tweens = engine::Tweens::Of(rt);
  std::vector<engine::Vec3> waypoints(101);
  for (int k = 0; k <= 100; ++k) {
    const float t = static_cast<float>(k) / 100.0f;
    waypoints[k] = {0, 4 * t * (1 - t) * 3, -4 + 8 * t};  // an arc over the arena
  }
  for (int i = 0; i < 12; ++i) {
    tweens.Path(rt.CreateObject("bomb").transform(), waypoints, 1.0f, 10).SetEase(engine::Ease::Linear).SetLoops(-1);
  }
  tweens.LateFrame(0.016f, 0.016f);
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) tweens.LateFrame(0.016f, 0.016f);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / state.iterations());
}
BENCHMARK(BM_TweensThrowPathsFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
