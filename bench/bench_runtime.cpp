// The bare runtime: a frame of 200 scene objects carrying 400 components, with
// a few timed sequences waiting, as a level has between events.
#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/script_component.h"
#include "support/allocation_counter.h"

namespace {

class Spinner : public engine::ScriptComponent {
 protected:
  void OnFrame() override { transform().SetLocalEulerAngles({0, angle_ += 1.0f, 0}); }

 private:
  float angle_ = 0;
};

class Counter : public engine::ScriptComponent {
 public:
  engine::Sequence Pulse() {
    for (;;) {
      co_await engine::WaitSeconds(0.5);
      ++pulses_;
    }
  }

 protected:
  void OnFirstFrame() override { StartSequence(Pulse()); }
  void OnPhysicsStep() override { ++steps_; }

 private:
  int pulses_ = 0;
  int steps_ = 0;
};

void BM_RuntimeFrame(benchmark::State& state) {
  engine::Runtime rt;
  for (int i = 0; i < 200; ++i) {
    engine::SceneObject& o = rt.CreateObject("object");
    o.AddComponent<Spinner>();
    o.AddComponent<Counter>();
  }
  for (int i = 0; i < 10; ++i) rt.Tick(0.02);  // settle first-frame hooks
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) rt.Tick(0.02);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / state.iterations());
}
BENCHMARK(BM_RuntimeFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
