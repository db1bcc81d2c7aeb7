#include "engine/runtime/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/script_component.h"
#include "support/hook_recorder.h"

namespace engine {
namespace {

using testing::HookRecorder;
using Journal = std::vector<std::string>;

constexpr double kFrame = 1.0 / 50.0;  // one physics step per frame at the default step

// A first look at the runtime: an object with a behaviour, ticked frame by frame.
TEST(Runtime, HooksRunInDocumentedOrder) {
  Journal j;  // outlives the runtime, whose teardown still delivers hooks
  Runtime rt;
  SceneObject& o = rt.CreateObject("o");
  o.AddComponent<HookRecorder>(j, "a");
  EXPECT_EQ(j, (Journal{"a.created", "a.enabled"}));  // outside a construction scope: at once

  j.clear();
  rt.Tick(kFrame);
  EXPECT_EQ(j, (Journal{"a.first", "a.step", "a.frame"}));

  j.clear();
  rt.Destroy(o);
  EXPECT_TRUE(j.empty());  // destruction waits for the end of the frame
  rt.Tick(kFrame);
  EXPECT_EQ(j, (Journal{"a.step", "a.frame", "a.disabled", "a.destroyed"}));
  EXPECT_EQ(rt.objectCount(), 0u);
}

TEST(Runtime, ConstructionScopeHoldsHooksUntilTheTreeIsBuilt) {
  Journal j;  // outlives the runtime, whose teardown still delivers hooks
  Runtime rt;
  {
    ConstructionScope scope(rt);
    SceneObject& root = rt.CreateObject("root");
    root.AddComponent<HookRecorder>(j, "root");
    SceneObject& child = rt.CreateObject("child", &root);
    child.AddComponent<HookRecorder>(j, "child");
    SceneObject& hidden = rt.CreateObject("hidden", &root);
    hidden.AddComponent<HookRecorder>(j, "hidden");
    hidden.SetActive(false);
    EXPECT_TRUE(j.empty());
  }
  EXPECT_EQ(j, (Journal{"root.created", "root.enabled", "child.created", "child.enabled"}));

  // An object first switched on later gets its creation hook then.
  j.clear();
  rt.FindAll<HookRecorder>()[2]->sceneObject().SetActive(true);
  EXPECT_EQ(j, (Journal{"hidden.created", "hidden.enabled"}));
}

TEST(Runtime, ActivationReachesTheSubtreeButNotSwitchedOffBranches) {
  Journal j;  // outlives the runtime, whose teardown still delivers hooks
  Runtime rt;
  SceneObject& root = rt.CreateObject("root");
  SceneObject& mid = rt.CreateObject("mid", &root);
  SceneObject& off = rt.CreateObject("off", &root);
  mid.AddComponent<HookRecorder>(j, "mid");
  off.AddComponent<HookRecorder>(j, "off");
  off.SetActive(false);
  rt.Tick(kFrame);

  j.clear();
  root.SetActive(false);
  EXPECT_EQ(j, (Journal{"mid.disabled"}));
  EXPECT_FALSE(mid.activeInHierarchy());
  EXPECT_TRUE(mid.activeSelf());

  j.clear();
  root.SetActive(true);
  EXPECT_EQ(j, (Journal{"mid.enabled"}));
  EXPECT_FALSE(off.activeInHierarchy());

  // A component disabled by its flag gets no per-frame hook; re-enabling resumes it.
  auto* rec = mid.GetComponent<HookRecorder>();
  rec->SetEnabled(false);
  const int frames = rec->frames;
  rt.Tick(kFrame);
  EXPECT_EQ(rec->frames, frames);
  rec->SetEnabled(true);
  rt.Tick(kFrame);
  EXPECT_EQ(rec->frames, frames + 1);
}

// A behaviour that runs a callback on its per-frame hook.
class OnFrameDo : public ScriptComponent {
 public:
  explicit OnFrameDo(std::function<void(OnFrameDo&)> f) : f_(std::move(f)) {}
  int frames = 0;

 protected:
  void OnFrame() override {
    ++frames;
    if (f_) f_(*this);
  }

 private:
  std::function<void(OnFrameDo&)> f_;
};

TEST(Runtime, ChangesDuringAFrameAreSafe) {
  Journal j;  // outlives the runtime, whose teardown still delivers hooks
  Runtime rt;
  SceneObject& victim = rt.CreateObject("victim");
  victim.AddComponent<HookRecorder>(j, "victim");
  SceneObject* spawned = nullptr;
  SceneObject& killer = rt.CreateObject("killer");
  killer.AddComponent<OnFrameDo>([&](OnFrameDo& self) {
    if (self.frames == 1) {
      rt.Destroy(victim);
      spawned = &rt.CreateObject("spawned");
      spawned->AddComponent<HookRecorder>(j, "spawned");
    }
  });
  rt.Tick(kFrame);
  // The victim lives to the end of the frame; the newcomer is created at once,
  // gets its first-frame hook next frame, before its first per-frame hook.
  EXPECT_EQ(std::count(j.begin(), j.end(), "victim.frame"), 1);
  EXPECT_EQ(j.back(), "victim.destroyed");
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(rt.FindObject("victim"), nullptr);
  j.clear();
  rt.Tick(kFrame);
  EXPECT_EQ(j, (Journal{"spawned.first", "spawned.step", "spawned.frame"}));
}

TEST(Runtime, DestroyingAParentTakesTheSubtreeAndRefsGoEmpty) {
  Journal j;  // outlives the runtime, whose teardown still delivers hooks
  Runtime rt;
  SceneObject& root = rt.CreateObject("root");
  SceneObject& child = rt.CreateObject("child", &root);
  child.AddComponent<HookRecorder>(j, "child");
  Ref<SceneObject> ref = child;
  Ref<Transform> tref = child.transform();
  rt.Destroy(root);
  rt.Tick(kFrame);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(tref.get(), nullptr);
  EXPECT_EQ(rt.objectCount(), 0u);
  EXPECT_EQ(j.back(), "child.destroyed");
}

// A contract that a component fulfils without being an engine object itself.
struct Counter {
  virtual int Count() const = 0;

 protected:
  ~Counter() = default;
};
struct CountingComponent : ScriptComponent, Counter {
  int Count() const override { return 3; }
};

// A Ref through such a contract watches the implementing component: it goes
// empty with it, whether made from the component or from a Ref to it.
TEST(Runtime, RefsThroughAContractGoEmptyWithTheirImplementer) {
  Runtime rt;
  SceneObject& o = rt.CreateObject("o");
  auto& component = o.AddComponent<CountingComponent>();
  const Ref<Counter> direct = &component;
  const Ref<Counter> converted = Ref<CountingComponent>(component);
  ASSERT_NE(direct.get(), nullptr);
  EXPECT_EQ(direct->Count(), 3);
  EXPECT_EQ(converted.get(), direct.get());
  rt.Destroy(o);
  rt.Tick(kFrame);
  EXPECT_EQ(direct, nullptr);
  EXPECT_EQ(converted, nullptr);
}

TEST(Runtime, TimeScaleZeroFreezesGameTimeAndPhysics) {
  Journal j;  // outlives the runtime, whose teardown still delivers hooks
  Runtime rt;
  auto& rec = rt.CreateObject("o").AddComponent<HookRecorder>(j, "o");
  rt.clock().SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) rt.Tick(kFrame);
  EXPECT_EQ(rec.steps, 0);
  EXPECT_EQ(rec.frames, 10);
  EXPECT_EQ(rt.clock().time(), 0.0);
  EXPECT_NEAR(rt.clock().unscaledTime(), 10 * kFrame, 1e-9);

  rt.clock().SetTimeScale(1.0f);
  for (int i = 0; i < 10; ++i) rt.Tick(1.0 / 100.0);  // two frames per step
  EXPECT_EQ(rec.steps, 5);
}

TEST(Runtime, AppPauseReachesComponents) {
  Journal j;  // outlives the runtime, whose teardown still delivers hooks
  Runtime rt;
  rt.CreateObject("o").AddComponent<HookRecorder>(j, "o");
  j.clear();
  rt.SetAppPaused(true);
  rt.SetAppPaused(false);
  EXPECT_EQ(j, (Journal{"o.paused", "o.resumed"}));
}

TEST(Runtime, DispatcherJobsRunOnTheNextFrame) {
  Runtime rt;
  int ran = 0;
  rt.dispatcher().Post([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  rt.Tick(kFrame);
  EXPECT_EQ(ran, 1);
}

TEST(Runtime, FindsComponentsOnActiveObjects) {
  Journal j;  // outlives the runtime, whose teardown still delivers hooks
  Runtime rt;
  SceneObject& a = rt.CreateObject("a");
  a.AddComponent<HookRecorder>(j, "a");
  SceneObject& b = rt.CreateObject("b");
  b.AddComponent<HookRecorder>(j, "b");
  a.SetActive(false);
  EXPECT_EQ(&rt.FindFirst<HookRecorder>()->sceneObject(), &b);
  EXPECT_EQ(rt.FindAll<HookRecorder>().size(), 2u);
  EXPECT_EQ(b.GetComponentInChildren<HookRecorder>(), b.GetComponent<HookRecorder>());
}

// A system hears every phase it implements, every frame and physics step, in
// the order the systems were added, whatever phases the others leave empty.
TEST(Runtime, SystemsHearThePhasesTheyImplement) {
  struct Recorder : EngineSystem {
    Recorder(Journal& j, std::string name, bool begin, bool late)
        : j(j), name(std::move(name)), begin(begin), late(late) {}
    void BeginFrame() override {
      if (begin) j.push_back(name + ".begin");
    }
    void LateFrame(float, float) override {
      if (late) j.push_back(name + ".late");
    }
    Journal& j;
    std::string name;
    bool begin, late;
  };
  struct Stepper : EngineSystem {
    explicit Stepper(Journal& j) : j(j) {}
    void PhysicsStep(float) override { j.push_back("stepper.step"); }
    Journal& j;
  };
  Journal j;
  Runtime rt;
  rt.AddSystem<Recorder>(j, "a", true, false);
  rt.AddSystem<Stepper>(j);
  rt.AddSystem<Recorder>(j, "b", true, true);
  for (int frame = 0; frame < 3; ++frame) {
    j.clear();
    rt.Tick(kFrame);
    EXPECT_EQ(j, (Journal{"a.begin", "b.begin", "stepper.step", "b.late"})) << "frame " << frame;
  }
}

struct Shape : Component {};
struct Round : Shape {};
struct Plain : Component {};
struct Square final : Shape {};
struct Tagged {
  virtual ~Tagged() = default;
};
struct Labelled final : Component, Tagged {};

// An object's components are found by their own type (a final one by its exact
// type), by a base or by an interface alike; one waiting for destruction is
// no longer found. Systems are found under the type they were added as.
TEST(Runtime, LooksComponentsAndSystemsUpByType) {
  Runtime rt;
  SceneObject& o = rt.CreateObject("o");
  o.AddComponent<Plain>();
  Square& square = o.AddComponent<Square>();
  Labelled& labelled = o.AddComponent<Labelled>();
  EXPECT_EQ(o.GetComponent<Square>(), &square);
  EXPECT_EQ(o.GetComponent<Shape>(), &square);
  EXPECT_EQ(o.GetComponent<Round>(), nullptr);
  EXPECT_EQ(o.GetComponent<Labelled>(), &labelled);
  EXPECT_EQ(o.GetComponent<Tagged>(), &labelled);
  EXPECT_EQ(o.GetComponents<Component>().size(), 3u);
  rt.Destroy(square);
  EXPECT_EQ(o.GetComponent<Square>(), nullptr);
  Square& second = o.AddComponent<Square>();
  EXPECT_EQ(o.GetComponent<Square>(), &second);
  EXPECT_EQ(rt.FindAll<Square>(), (std::vector<Square*>{&square, &second}));

  struct Service : EngineSystem {};
  struct FakeService final : Service {};
  EXPECT_EQ(rt.FindSystem<Service>(), nullptr);
  FakeService& fake = rt.AddSystemAs<Service, FakeService>();
  rt.AddSystemAs<Service, FakeService>();
  EXPECT_EQ(rt.FindSystem<Service>(), &fake);  // the first one added
  EXPECT_EQ(rt.FindSystem<FakeService>(), nullptr);
}

// The per-frame loop calls the running components in creation order, and
// nothing else, however many components come and go around them: here more
// than half the list leaves (destroyed objects, and components with nothing
// to do each frame), components are switched off and on, and some are
// switched back on during the loop itself, ahead of where it has got to and
// behind it.
TEST(Runtime, FrameHooksFollowCreationOrderThroughChurn) {
  Runtime rt;
  std::vector<int> called;
  std::vector<OnFrameDo*> beats;
  std::vector<SceneObject*> objects;
  bool switchBack = false;
  for (int i = 0; i < 200; ++i) {
    SceneObject& o = rt.CreateObject("o" + std::to_string(i));
    o.AddComponent<Plain>();
    beats.push_back(&o.AddComponent<OnFrameDo>([&called, i](OnFrameDo&) { called.push_back(i); }));
    objects.push_back(&o);
    if (i == 11) {
      o.AddComponent<OnFrameDo>([&](OnFrameDo&) {
        if (!switchBack) return;
        beats[15]->SetEnabled(true);
        beats[5]->SetEnabled(true);
        switchBack = false;
      });
    }
  }
  auto frame = [&] {
    called.clear();
    rt.Tick(kFrame);
    return called;
  };
  std::vector<int> expected;
  for (int i = 0; i < 200; ++i) expected.push_back(i);
  EXPECT_EQ(frame(), expected);

  for (int i = 0; i < 200; i += 2) rt.Destroy(*objects[static_cast<std::size_t>(i)]);
  for (int i = 5; i < 200; i += 10) beats[static_cast<std::size_t>(i)]->SetEnabled(false);
  frame();  // the destroyed ones still run their last frame
  expected.clear();
  for (int i = 1; i < 200; i += 2) {
    if (i % 10 != 5) expected.push_back(i);
  }
  EXPECT_EQ(frame(), expected);

  switchBack = true;
  expected.insert(std::find(expected.begin(), expected.end(), 17), 15);
  EXPECT_EQ(frame(), expected);  // 5 comes before the switch: from the next frame
  expected.insert(std::find(expected.begin(), expected.end(), 7), 5);
  EXPECT_EQ(frame(), expected);
}

// The lookups answer from per-type lists; whichever moment a type is first
// asked for, through creation, destruction of objects and of single
// components, and the registry squeezing out its holes, the answer is the
// one a scan of every component gives, in creation order.
TEST(Runtime, FindAllKeepsCreationOrderThroughChurn) {
  Runtime rt;
  EXPECT_TRUE(rt.FindAll<Shape>().empty());  // asked for before any exists
  std::vector<Component*> shapes, rounds, plains;
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 300; ++i) {
    SceneObject& o = rt.CreateObject(std::string("o") + std::to_string(i));
    objects.push_back(&o);
    if (i % 3 == 0) {
      Round& r = o.AddComponent<Round>();
      shapes.push_back(&r);
      rounds.push_back(&r);
    } else if (i % 3 == 1) {
      shapes.push_back(&o.AddComponent<Shape>());
    }
    plains.push_back(&o.AddComponent<Plain>());
  }
  auto dropIf = [](std::vector<Component*>& list, auto&& dies) { std::erase_if(list, dies); };
  auto onObject = [](int i, const std::vector<SceneObject*>& objs) {
    return [&objs, i](Component* c) { return &c->sceneObject() == objs[static_cast<std::size_t>(i)]; };
  };
  for (int i = 0; i < 300; i += 2) {  // every other object: more than half the registry becomes holes
    rt.Destroy(*objects[static_cast<std::size_t>(i)]);
    dropIf(shapes, onObject(i, objects));
    dropIf(rounds, onObject(i, objects));
    dropIf(plains, onObject(i, objects));
  }
  Component* single = plains[5];
  rt.Destroy(*single);
  std::erase(plains, single);
  rt.Tick(kFrame);

  auto asComponents = [](const auto& found) { return std::vector<Component*>(found.begin(), found.end()); };
  EXPECT_EQ(asComponents(rt.FindAll<Shape>()), shapes);
  EXPECT_EQ(asComponents(rt.FindAll<Round>()), rounds);  // first asked for after the churn
  EXPECT_EQ(asComponents(rt.FindAll<Plain>()), plains);

  SceneObject& late = rt.CreateObject("late");
  Round& newest = late.AddComponent<Round>();
  EXPECT_EQ(rt.FindAll<Round>().back(), &newest);
  EXPECT_EQ(rt.FindAll<Shape>().back(), &newest);
  rounds[0]->sceneObject().SetActive(false);
  EXPECT_EQ(rt.FindFirst<Round>(), rounds[1]);  // skips the one on an inactive object
}

}  // namespace
}  // namespace engine
