// The engine facilities together: one frame with one physics step, carrying
// 200 running tweens and 60 colliders of which 20 triggers move.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/script_component.h"
#include "engine/tween/tweens.h"
#include "support/allocation_counter.h"

namespace {

using engine::Vec3;

// Moves its object around a circle every physics step, as the game moves a
// bomb along its path or a character around the arena.
class Orbit : public engine::ScriptComponent {
 public:
  explicit Orbit(float phase) : phase_(phase) {}

 protected:
  void OnPhysicsStep() override {
    // Each step adds 0.05 rad, so a lap of the radius-4 circle takes about 126 steps.
    phase_ += 0.05f;
    transform().SetPosition({4.0f * std::cos(phase_), 0.5f, 4.0f * std::sin(phase_)});
  }

 private:
  float phase_;
};

struct Scene {
  engine::Runtime rt;

  Scene() {
    engine::Tweens& tweens = engine::Tweens::Of(rt);
    for (int i = 0; i < 200; ++i) {
      engine::SceneObject& o = rt.CreateObject("tweened");
      const float x = static_cast<float>(i % 20);
      // Even indices move and odd ones scale, which splits the 200 tweens into 100 of each kind.
      if (i % 2 == 0) {
        tweens.Move(o.transform(), {x, 3, 1}, 1.0f).SetLoops(-1);
      } else {
        tweens.Scale(o.transform(), 2.0f, 0.7f).SetLoops(-1).SetEase(engine::Ease::InOutElastic);
      }
    }
    // This box, the 39 static shapes and the 20 movers below add up to the 60 colliders.
    rt.CreateObject("ground").AddComponent<engine::BoxCollider>(Vec3{24, 1, 12}).SetCenter({0, -1, 0});
    for (int i = 0; i < 39; ++i) {
      engine::SceneObject& s = rt.CreateObject("static");
      // x runs from -10 to 9 and z cycles through -4, 0 and 4, so the rows lie across the circle
      // the triggers follow.
      s.transform().SetPosition({-10.0f + 0.5f * static_cast<float>(i), 0, (i % 3 - 1) * 4.0f});
      if (i % 2 == 0) {
        s.AddComponent<engine::CapsuleCollider>(0.4f, 1.8f);
      } else {
        s.AddComponent<engine::SphereCollider>(0.3f);
      }
    }
    for (int i = 0; i < 20; ++i) {
      engine::SceneObject& m = rt.CreateObject("moving trigger");
      m.AddComponent<engine::RigidBody>().SetKinematic(true);
      auto& c = m.AddComponent<engine::SphereCollider>(0.35f);
      c.SetTrigger(true);
      c.SetTag("Bomb");
      // Starting phases 0.3 rad apart put neighbours about 1.2 units from each other on the
      // circle; the last starts at 5.7 rad, just short of a full turn.
      m.AddComponent<Orbit>(0.3f * static_cast<float>(i));
    }
    // Runs the first frames here, so their start-up work stays out of both the timing and the
    // allocation count.
    for (int i = 0; i < 30; ++i) rt.Tick(0.02);
  }
};

void BM_FacilitiesFrame(benchmark::State& state) {
  Scene scene;
  // Read after the scene is built, so only allocations made from here on count.
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) scene.rt.Tick(0.02);  // one frame, one physics step
  // An average over all iterations: 5 allocations in 1000 frames would show as 0.005.
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                      static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FacilitiesFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
