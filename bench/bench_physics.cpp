// One physics step of a busy level: 60 colliders of every shape, 20 of them
// triggers on kinematic bodies that the game moves every step (bombs in flight,
// skill areas), the rest characters on bodies and static scenery. Contacts
// begin and end as the triggers sweep through, so the hooks run too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/script_component.h"
#include "support/allocation_counter.h"

namespace {

using engine::Vec3;

class ContactCounter : public engine::ScriptComponent {
 public:
  int contacts = 0;

 protected:
  void OnTriggerEntered(engine::Collider&) override { ++contacts; }
  void OnTriggerLeft(engine::Collider&) override { --contacts; }
  void OnCollisionEntered(engine::Collider&) override { ++contacts; }
  void OnCollisionLeft(engine::Collider&) override { --contacts; }
};

struct Level {
  engine::Runtime rt;
  std::vector<engine::Transform*> movers;
  std::vector<Vec3> homes;

  Level() {
    // Ten characters: capsules on bodies, standing still, in two rows.
    for (int i = 0; i < 10; ++i) {
      engine::SceneObject& c = rt.CreateObject("character");
      c.transform().SetPosition({-8.0f + 4.0f * static_cast<float>(i % 5), 0, i < 5 ? -3.0f : 3.0f});
      c.AddComponent<engine::RigidBody>();
      c.AddComponent<engine::CapsuleCollider>(0.4f, 1.8f).SetTag("Player");
      c.AddComponent<ContactCounter>();
    }
    // Thirty pieces of scenery: ground, borders, props.
    rt.CreateObject("ground").AddComponent<engine::BoxCollider>(Vec3{24, 1, 12}).SetCenter({0, -1, 0});
    for (int i = 0; i < 29; ++i) {
      engine::SceneObject& s = rt.CreateObject("scenery");
      s.transform().SetPosition({-10.0f + 0.7f * static_cast<float>(i), 0, (i % 3 - 1) * 5.0f});
      s.transform().SetEulerAngles({0, 13.0f * static_cast<float>(i), 0});
      switch (i % 3) {
        case 0: s.AddComponent<engine::BoxCollider>(Vec3{1, 2, 0.5f}).SetTag("BorderL"); break;
        case 1: s.AddComponent<engine::SphereCollider>(0.3f); break;
        default: s.AddComponent<engine::CapsuleCollider>(0.2f, 1.0f, engine::CapsuleCollider::Axis::Z); break;
      }
    }
    // Twenty moving triggers of mixed shapes on kinematic bodies.
    for (int i = 0; i < 20; ++i) {
      engine::SceneObject& m = rt.CreateObject("trigger");
      m.AddComponent<engine::RigidBody>().SetKinematic(true);
      engine::Collider* collider = nullptr;
      switch (i % 3) {
        case 0: collider = &m.AddComponent<engine::SphereCollider>(0.35f); break;
        case 1: collider = &m.AddComponent<engine::BoxCollider>(Vec3{1.5f, 0.5f, 1.5f}); break;
        default:
          collider = &m.AddComponent<engine::CapsuleCollider>(0.3f, 1.2f, engine::CapsuleCollider::Axis::X);
          break;
      }
      collider->SetTag("Bomb");
      collider->SetTrigger(true);
      movers.push_back(&m.transform());
      homes.push_back({-9.0f + 0.9f * static_cast<float>(i), 0.5f, 0});
    }
  }

  void MoveTriggers(int step) {
    for (std::size_t i = 0; i < movers.size(); ++i) {
      const float phase = 0.05f * static_cast<float>(step) + 0.7f * static_cast<float>(i);
      movers[i]->SetPosition(homes[i] + Vec3{2.0f * std::cos(phase), 0, 4.0f * std::sin(phase)});
    }
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  Level level;
  engine::Physics& physics = engine::Physics::Of(level.rt);
  int step = 0;
  // A full sweep of every trigger first, so every buffer has reached its size.
  for (; step < 200; ++step) {
    level.MoveTriggers(step);
    physics.PhysicsStep(0.02f);
  }
  const std::size_t before = bench::AllocationCount();
  std::size_t contacts = 0;
  for (auto _ : state) {
    level.MoveTriggers(++step);
    physics.PhysicsStep(0.02f);
    contacts += physics.contactCount();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["allocs/step"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / iterations);
  state.counters["contacts"] = benchmark::Counter(static_cast<double>(contacts) / iterations);
  state.counters["colliders"] = benchmark::Counter(static_cast<double>(physics.colliderCount()));
}
BENCHMARK(BM_PhysicsStep)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
