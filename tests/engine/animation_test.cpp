#include "engine/animation/animation_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/script_component.h"

namespace engine {
namespace {

constexpr double kFrame = 0.02;
using Names = std::vector<std::string>;
using Cond = TransitionCondition;

// A small character: idle, a running loop with footsteps, a hit that returns
// to idle at its end, and a death that holds.
std::shared_ptr<AnimatorDefinition> Character() {
  auto d = std::make_shared<AnimatorDefinition>();
  d->name = "character";
  d->parameters = {AnimatorParameter::Bool("Run"), AnimatorParameter::Bool("Hit"), AnimatorParameter::Bool("Death"),
                   AnimatorParameter::Float("AxisX")};
  d->states = {
      {.name = "Idle", .clip = {.name = "idle", .length = 1.0f, .loops = true}},
      {.name = "Run",
       .clip = {.name = "run", .length = 0.4f, .loops = true, .events = {{0.3f, "RightFoot"}, {0.1f, "LeftFoot"}}}},
      {.name = "Hit", .clip = {.name = "hit", .length = 0.5f, .events = {{0.5f, "EndHit"}}}},
      {.name = "Death", .clip = {.name = "death", .length = 1.0f, .events = {{1.0f, "EndDeath"}}}},
      {.name = "Lean", .clip = {.name = "lean", .length = 1.0f, .loops = true}},
  };
  d->transitions = {
      AnimatorTransition::FromAny("Death", {Cond::IsTrue("Death")}),
      AnimatorTransition::FromAny("Hit", {Cond::IsTrue("Hit")}),
      AnimatorTransition::From("Hit", "Idle", {}, 1.0f),
      AnimatorTransition::From("Idle", "Run", {Cond::IsTrue("Run")}),
      AnimatorTransition::From("Run", "Idle", {Cond::IsFalse("Run")}),
      AnimatorTransition::From("Idle", "Lean", {Cond::Greater("AxisX", 0.5f)}),
      AnimatorTransition::From("Lean", "Idle", {Cond::Less("AxisX", 0.5f)}),
  };
  return d;
}

// The model's side: records every event it is offered and handles those it
// knows, optionally reacting inside the call.
class Model : public ScriptComponent, public AnimationEventReceiver {
 public:
  Names events;
  Names knows{"LeftFoot", "RightFoot", "EndHit", "EndDeath", "Mark"};
  std::function<void(std::string_view)> react;

  bool OnAnimationEvent(std::string_view handler) override {
    events.emplace_back(handler);
    if (react) react(handler);
    return std::find(knows.begin(), knows.end(), handler) != knows.end();
  }
};

struct Animation : ::testing::Test {
  Runtime rt;
  SceneObject& object = rt.CreateObject("Player");
  AnimationController& anim = object.AddComponent<AnimationController>(Character());
  Model& model = object.AddComponent<Model>();

  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) rt.Tick(dt);
  }
};

// A first look: parameters drive the states, clips raise events on the model.
TEST_F(Animation, PlaysACharacterThroughItsStates) {
  EXPECT_EQ(anim.currentStateName(), "Idle");  // the first state, as none is named default

  anim.SetBool("Run", true);
  Frames(1);  // the switch is taken after this frame's advance
  EXPECT_TRUE(anim.IsInState("Run"));
  EXPECT_DOUBLE_EQ(anim.currentStateTime(), 0.0);

  Frames(20);  // 0.4 s: one loop of the run, feet in clip order
  EXPECT_EQ(model.events, (Names{"LeftFoot", "RightFoot"}));
  Frames(20);
  EXPECT_EQ(model.events, (Names{"LeftFoot", "RightFoot", "LeftFoot", "RightFoot"}));

  anim.SetBool("Run", false);
  Frames(1);
  EXPECT_TRUE(anim.IsInState("Idle"));
}

TEST_F(Animation, ParametersByNameAndByHashAgree) {
  // FNV-1a: fixed values, the same in every build.
  static_assert(AnimationController::StringToHash("") == static_cast<std::int32_t>(2166136261u));
  static_assert(AnimationController::StringToHash("a") == static_cast<std::int32_t>(0xe40c292cu));
  const std::int32_t axis = AnimationController::StringToHash("AxisX");
  const std::int32_t run = AnimationController::StringToHash("Run");

  anim.SetFloat(axis, 0.75f);
  EXPECT_FLOAT_EQ(anim.GetFloat("AxisX"), 0.75f);
  anim.SetFloat("AxisX", -1.0f);
  EXPECT_FLOAT_EQ(anim.GetFloat(axis), -1.0f);
  anim.SetBool(run, true);
  EXPECT_TRUE(anim.GetBool("Run"));
  anim.SetBool("Run", false);
  EXPECT_FALSE(anim.GetBool(run));
}

TEST_F(Animation, TransitionsFollowBoolAndFloatConditions) {
  struct Case {
    const char* what;
    bool run;
    float axis;
    const char* expected;
  };
  const Case cases[] = {
      {"nothing set", false, 0.0f, "Idle"},
      {"bool true", true, 0.0f, "Run"},
      {"float above", false, 0.6f, "Lean"},
      {"float at the threshold is not above", false, 0.5f, "Idle"},
      {"first matching in definition order wins", true, 0.9f, "Run"},
  };
  for (const Case& c : cases) {
    anim.Play("Idle");
    anim.SetBool("Run", c.run);
    anim.SetFloat("AxisX", c.axis);
    Frames(1);
    EXPECT_EQ(anim.currentStateName(), c.expected) << c.what;
  }

  // And back: bool false, float below.
  anim.SetBool("Run", false);
  Frames(1);
  EXPECT_TRUE(anim.IsInState("Idle"));
  anim.SetFloat("AxisX", 0.9f);
  Frames(1);
  ASSERT_TRUE(anim.IsInState("Lean"));
  anim.SetFloat("AxisX", 0.2f);
  Frames(1);
  EXPECT_TRUE(anim.IsInState("Idle"));

  // Any-state transitions and a state's own ones keep one definition order.
  anim.SetBool("Run", true);
  anim.SetBool("Hit", true);
  Frames(1);
  EXPECT_TRUE(anim.IsInState("Hit"));
}

TEST_F(Animation, HitReturnsToIdleAtTheEndOfItsClip) {
  anim.SetBool("Hit", true);
  Frames(1);
  ASSERT_TRUE(anim.IsInState("Hit"));
  model.react = [&](std::string_view e) {
    if (e == "EndHit") anim.SetBool("Hit", false);  // what the model does
  };

  Frames(24);  // 0.48 s of the 0.5 s clip
  EXPECT_TRUE(anim.IsInState("Hit"));
  EXPECT_TRUE(model.events.empty());
  EXPECT_NEAR(anim.currentNormalizedTime(), 0.96, 1e-6);

  Frames(1);  // reaches 0.5 s: the end event, then the exit-time switch, in the same frame
  EXPECT_EQ(model.events, (Names{"EndHit"}));
  EXPECT_TRUE(anim.IsInState("Idle"));
}

TEST_F(Animation, AnyStateTransitionDoesNotRestartTheCurrentState) {
  anim.SetBool("Death", true);
  Frames(1);
  ASSERT_TRUE(anim.IsInState("Death"));
  Frames(70);  // "Death" stays true the whole time
  EXPECT_TRUE(anim.IsInState("Death"));
  EXPECT_NEAR(anim.currentStateTime(), 1.4, 1e-5);
  EXPECT_EQ(model.events, (Names{"EndDeath"}));  // a held clip raises its end once
}

TEST_F(Animation, EventsFireOncePerPassOfTheirMark) {
  auto d = std::make_shared<AnimatorDefinition>();
  d->states = {{.name = "Loop",
                .clip = {.name = "loop",
                         .length = 1.0f,
                         .loops = true,
                         .events = {{0.0f, "Start"}, {0.5f, "Middle"}, {1.0f, "End"}}}},
               {.name = "Once", .clip = {.name = "once", .length = 1.0f, .events = {{0.0f, "Start"}, {1.0f, "End"}}}}};
  model.knows = {"Start", "Middle", "End"};

  struct Case {
    const char* state;
    std::vector<double> steps;
    Names expected;
  };
  const Case cases[] = {
      {"Loop", {0.25, 0.25, 0.25, 0.25}, {"Start", "Middle", "End", "Start"}},
      {"Loop", {0.4, 0.4, 0.4}, {"Start", "Middle", "End", "Start"}},
      // One big step passes several marks, across loops: all of them, in order.
      {"Loop", {2.2}, {"Start", "Middle", "End", "Start", "Middle", "End", "Start"}},
      {"Once", {0.5, 0.5, 0.5, 3.0}, {"Start", "End"}},
      {"Once", {5.0}, {"Start", "End"}},
  };
  for (const Case& c : cases) {
    anim.SetDefinition(d);
    anim.Play(c.state);
    model.events.clear();
    for (double dt : c.steps) rt.Tick(dt);
    EXPECT_EQ(model.events, c.expected) << c.state << " in " << c.steps.size() << " steps";
  }
}

TEST_F(Animation, UnhandledEventIsLoggedAndChangesNothing) {
  CaptureSink log;
  model.knows.clear();
  anim.SetBool("Hit", true);
  Frames(1);
  anim.SetBool("Hit", false);
  Frames(29);
  EXPECT_TRUE(anim.IsInState("Idle"));  // the exit-time switch still happens
  EXPECT_EQ(model.events, (Names{"EndHit"}));
  EXPECT_EQ(log.Count(LogLevel::Warning, "animation event 'EndHit'"), 1);
  EXPECT_TRUE(log.Contains("'Player'"));

  // A controller whose object has no receiver at all behaves the same.
  SceneObject& bare = rt.CreateObject("Bare");
  auto& other = bare.AddComponent<AnimationController>(Character());
  other.SetBool("Run", true);
  Frames(30);
  EXPECT_TRUE(other.IsInState("Run"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "'Bare'"), 2);  // each name once, though the feet keep stepping
}

TEST_F(Animation, UnknownParameterIsLoggedOnceAndChangesNothing) {
  CaptureSink log;
  anim.SetBool("Jump", true);
  anim.SetBool("Jump", true);
  EXPECT_FALSE(anim.GetBool("Jump"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "'Jump'"), 1);

  anim.SetFloat(AnimationController::StringToHash("Nope"), 3.0f);
  EXPECT_TRUE(log.Contains(std::to_string(AnimationController::StringToHash("Nope"))));

  anim.SetFloat("Run", 1.0f);  // a bool, not a float
  EXPECT_FALSE(anim.GetBool("Run"));
  EXPECT_TRUE(log.Contains("'Run' is a bool, not a float"));

  Frames(1);
  EXPECT_TRUE(anim.IsInState("Idle"));
}

TEST_F(Animation, UnscaledControllerPlaysWhileTheTimeScaleIsZero) {
  SceneObject& button = rt.CreateObject("Button");
  auto& ui = button.AddComponent<AnimationController>(Character());
  ui.SetUpdateMode(AnimationController::UpdateMode::Unscaled);
  rt.clock().SetTimeScale(0.0f);

  anim.SetBool("Run", true);
  ui.SetBool("Run", true);
  Frames(10);
  EXPECT_TRUE(anim.IsInState("Idle"));  // frozen: not even the transition is taken
  EXPECT_DOUBLE_EQ(anim.currentStateTime(), 0.0);
  EXPECT_TRUE(ui.IsInState("Run"));
  EXPECT_NEAR(ui.currentStateTime(), 0.18, 1e-5);
}

TEST_F(Animation, PlayJumpsToAStateByName) {
  CaptureSink log;
  anim.Play("Death");
  EXPECT_TRUE(anim.IsInState("Death"));
  Frames(5);
  anim.Play("Death");  // already there: keeps playing
  EXPECT_NEAR(anim.currentStateTime(), 0.1, 1e-6);

  anim.Play("Fly");
  EXPECT_TRUE(anim.IsInState("Death"));
  EXPECT_TRUE(log.Contains("no state 'Fly'"));
}

TEST_F(Animation, InactiveControllerHoldsStillAndStartsOverWhenShownAgain) {
  anim.SetBool("Run", true);
  Frames(3);
  ASSERT_TRUE(anim.IsInState("Run"));

  object.SetActive(false);
  EXPECT_EQ(AnimationSystem::Of(rt).controllerCount(), 0u);
  anim.SetFloat("AxisX", 0.9f);  // written while off: kept
  Frames(10);
  EXPECT_TRUE(anim.IsInState("Idle"));
  EXPECT_DOUBLE_EQ(anim.currentStateTime(), 0.0);
  EXPECT_FALSE(anim.GetBool("Run"));

  object.SetActive(true);
  Frames(1);
  EXPECT_TRUE(anim.IsInState("Lean"));
}

TEST_F(Animation, ReceiversMayTearTheModelDownInsideAnEvent) {
  // Switching the object off ends the step: the later marks of this step are
  // not raised and the controller starts over.
  model.react = [&](std::string_view e) {
    if (e == "LeftFoot") object.SetActive(false);
  };
  anim.SetBool("Run", true);
  Frames(1);
  rt.Tick(0.35);  // passes LeftFoot and RightFoot
  EXPECT_EQ(model.events, (Names{"LeftFoot"}));
  EXPECT_TRUE(anim.IsInState("Idle"));

  // Jumping to another state inside an event does the same.
  object.SetActive(true);
  model.events.clear();
  model.react = [&](std::string_view e) {
    if (e == "LeftFoot") anim.Play("Lean");
  };
  anim.SetBool("Run", true);
  Frames(1);
  rt.Tick(0.35);
  EXPECT_EQ(model.events, (Names{"LeftFoot"}));
  EXPECT_TRUE(anim.IsInState("Lean"));

  // Destroying the object, and replacing the definition, inside the call.
  Names seen;  // the model itself is gone by the end of the frame
  model.react = [&](std::string_view e) {
    seen.emplace_back(e);
    if (e == "LeftFoot") {
      anim.SetDefinition(std::make_shared<AnimatorDefinition>());
      rt.Destroy(object);
    }
  };
  anim.Play("Run");
  rt.Tick(0.35);
  EXPECT_EQ(seen, (Names{"LeftFoot"}));
  EXPECT_EQ(rt.objectCount(), 0u);
  Frames(2);
  EXPECT_EQ(AnimationSystem::Of(rt).controllerCount(), 0u);
}

TEST_F(Animation, EveryActiveReceiverOnTheObjectIsOffered) {
  Model& second = object.AddComponent<Model>();
  Model& disabled = object.AddComponent<Model>();
  disabled.SetEnabled(false);
  second.knows.clear();  // one that declines: the first still handles it
  CaptureSink log;

  anim.SetBool("Hit", true);
  Frames(1);
  anim.SetBool("Hit", false);
  Frames(29);
  EXPECT_EQ(model.events, (Names{"EndHit"}));
  EXPECT_EQ(second.events, (Names{"EndHit"}));
  EXPECT_TRUE(disabled.events.empty());
  EXPECT_FALSE(log.Contains("EndHit"));
}

TEST(AnimationDefinition, BrokenPartsAreLoggedAndLeftOut) {
  CaptureSink log;
  Runtime rt;
  auto d = std::make_shared<AnimatorDefinition>();
  d->name = "broken";
  d->parameters = {AnimatorParameter::Bool("On"), AnimatorParameter::Float("Speed")};
  d->states = {{.name = "A", .clip = {.name = "a", .length = 1.0f, .events = {{2.0f, "Late"}}}},
               {.name = "B", .clip = {.name = "b", .length = -1.0f}}};
  d->defaultState = "Nowhere";
  d->transitions = {
      AnimatorTransition::From("A", "Missing", {Cond::IsTrue("On")}),
      AnimatorTransition::From("A", "B", {Cond::Greater("On", 0.5f)}),  // a float test on a bool
      AnimatorTransition::From("A", "B", {Cond::IsTrue("Unknown")}),
      AnimatorTransition::From("A", "B", {Cond::IsTrue("On")}),
  };
  SceneObject& o = rt.CreateObject("o");
  auto& anim = o.AddComponent<AnimationController>(d);
  for (const char* fragment : {"'Nowhere'", "-> Missing", "other kind", "'Unknown'", "'Late'", "'b' has length"}) {
    EXPECT_TRUE(log.Contains(fragment)) << fragment;
  }
  EXPECT_TRUE(log.Contains("animator 'broken'"));

  EXPECT_TRUE(anim.IsInState("A"));
  rt.Tick(kFrame);
  EXPECT_TRUE(anim.IsInState("A"));  // none of the broken transitions fired
  anim.SetBool("On", true);
  rt.Tick(kFrame);
  EXPECT_TRUE(anim.IsInState("B"));                     // the valid one still does
  EXPECT_DOUBLE_EQ(anim.currentNormalizedTime(), 1.0);  // a clip of no length is over at once

  // A controller with no definition at all is inert.
  auto& empty = o.AddComponent<AnimationController>();
  rt.Tick(kFrame);
  EXPECT_EQ(empty.currentStateName(), "");
  EXPECT_FALSE(empty.IsInState(""));
}

}  // namespace
}  // namespace engine
