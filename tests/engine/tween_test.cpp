#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/tween/catmull_rom_path.h"

namespace engine {
namespace {

constexpr double kFrame = 0.02;

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// A UI-like element with a float the tweens drive through getter and setter.
class Gauge : public Component {
 public:
  float fill = 0.0f;
};

struct TweensTest : ::testing::Test {
  Runtime rt;
  Tweens& tweens = Tweens::Of(rt);
  SceneObject& object = rt.CreateObject("box");
  Transform& box = object.transform();
  // Owns the callbacks of tests about something else than owners.
  SceneObject& owner = rt.CreateObject("owner");

  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) rt.Tick(dt);
  }
};

// A first look: a tween is made, stepped once per frame, writes its exact end
// value on its last step and completes once.
TEST_F(TweensTest, MoveReachesItsEndExactlyAndCompletesOnce) {
  int updates = 0;
  int completions = 0;
  Tween move = tweens.Move(box, {10, 0, 0}, 1.0f).OnUpdate(owner, [&] { ++updates; }).OnComplete(owner, [&] {
    ++completions;
    EXPECT_EQ(box.position(), Vec3(10, 0, 0));  // applied before the callback
  });
  EXPECT_EQ(box.position(), Vec3(0, 0, 0));  // nothing happens until the frame's tween update
  EXPECT_TRUE(move.IsActive());

  Frames(25);  // half the time: the default ease (OutQuad) is three quarters of the way
  EXPECT_NEAR(box.position().x, 7.5f, 1e-3f);
  EXPECT_EQ(updates, 25);

  Frames(25);
  EXPECT_EQ(box.position(), Vec3(10, 0, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(updates, 50);
  EXPECT_FALSE(move.IsActive());

  Frames(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  move.SetEase(Ease::Linear).Kill();  // a stale handle does nothing
}

TEST_F(TweensTest, EveryKindEndsOnItsExactValue) {
  struct Case {
    const char* name;
    std::function<Tween(Tweens&, Transform&, Gauge&)> make;
    std::function<void(const Transform&, const Gauge&)> expectEnd;
  };
  const Case cases[] = {
      {"move",
       [](Tweens& t, Transform& b, Gauge&) {
         return t.Move(b, {1.1f, -2.3f, 3.7f}, 0.37f);
       },
       [](const Transform& b, const Gauge&) { EXPECT_EQ(b.position(), Vec3(1.1f, -2.3f, 3.7f)); }},
      {"local move",
       [](Tweens& t, Transform& b, Gauge&) {
         return t.LocalMove(b, {0.3f, 0.7f, -0.1f}, 0.37f);
       },
       [](const Transform& b, const Gauge&) { EXPECT_EQ(b.localPosition(), Vec3(0.3f, 0.7f, -0.1f)); }},
      {"move y", [](Tweens& t, Transform& b, Gauge&) { return t.MoveAxis(b, Axis::Y, 2.9f, 0.37f); },
       [](const Transform& b, const Gauge&) { EXPECT_EQ(b.position(), Vec3(5, 2.9f, 5)); }},
      {"local move z",
       [](Tweens& t, Transform& b, Gauge&) {
         return t.LocalMoveAxis(b, Axis::Z, -1.3f, 0.37f).SetEase(Ease::InOutElastic);
       },
       [](const Transform& b, const Gauge&) { EXPECT_EQ(b.localPosition(), Vec3(5, 5, -1.3f)); }},
      {"rotate",
       [](Tweens& t, Transform& b, Gauge&) {
         return t.Rotate(b, {0, 180, 0}, 0.37f);
       },
       [](const Transform& b, const Gauge&) { EXPECT_EQ(b.rotation(), Quat::Euler(0, 180, 0).Normalized()); }},
      {"local rotate",
       [](Tweens& t, Transform& b, Gauge&) {
         return t.LocalRotate(b, {5, 0, 0}, 0.37f).SetEase(Ease::OutBack);
       },
       [](const Transform& b, const Gauge&) { EXPECT_EQ(b.localRotation(), Quat::Euler(5, 0, 0).Normalized()); }},
      {"uniform scale", [](Tweens& t, Transform& b, Gauge&) { return t.Scale(b, 0.3f, 0.37f); },
       [](const Transform& b, const Gauge&) { EXPECT_EQ(b.localScale(), Vec3(0.3f, 0.3f, 0.3f)); }},
      {"vector scale",
       [](Tweens& t, Transform& b, Gauge&) {
         return t.Scale(b, {10, 10, 1}, 0.37f);
       },
       [](const Transform& b, const Gauge&) { EXPECT_EQ(b.localScale(), Vec3(10, 10, 1)); }},
      {"value",
       [](Tweens& t, Transform&, Gauge& g) {
         return t.Value(
             g, [&g] { return g.fill; }, [&g](float v) { g.fill = v; }, 0.79f, 0.37f);
       },
       [](const Transform&, const Gauge& g) { EXPECT_EQ(g.fill, 0.79f); }},
      {"value from to",
       [](Tweens& t, Transform&, Gauge& g) {
         return t.Value(g, 0.0f, 0.21f, 0.37f, [&g](float v) { g.fill = v; }).SetEase(Ease::Linear);
       },
       [](const Transform&, const Gauge& g) { EXPECT_EQ(g.fill, 0.21f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& o = rt.CreateObject(c.name);
    o.transform().SetPosition({5, 5, 5});
    o.transform().SetEulerAngles({0, 20, 0});
    Gauge& gauge = o.AddComponent<Gauge>();
    gauge.fill = 1.0f;
    int completions = 0;
    Tween t = c.make(tweens, o.transform(), gauge).OnComplete(owner, [&] { ++completions; });
    Frames(22, 1.0 / 60.0);  // 0.3667 s: one step short
    EXPECT_TRUE(t.IsActive());
    Frames(1, 1.0 / 60.0);
    c.expectEnd(o.transform(), gauge);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(EaseProgress(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_EQ(EaseProgress(static_cast<Ease>(e), 1.0f), 1.0f);
    EXPECT_NEAR(EaseProgress(static_cast<Ease>(e), 0.999f), 1.0f, 0.02f);  // no jump at the end
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweensTest, InOutElasticOvershootsBothWaysAndEndsExact) {
  float lowest = 0.0f;
  float highest = 0.0f;
  tweens.LocalMoveAxis(box, Axis::X, 1.0f, 1.0f).SetEase(Ease::InOutElastic).OnUpdate(owner, [&] {
    lowest = std::min(lowest, box.localPosition().x);
    highest = std::max(highest, box.localPosition().x);
  });
  Frames(100, 0.005);
  EXPECT_LT(lowest, -0.05f);  // swings below the start before leaving
  EXPECT_NEAR(box.localPosition().x, 0.5f, 1e-3f);
  Frames(100, 0.005);
  EXPECT_GT(highest, 1.05f);  // and past the end before settling
  EXPECT_EQ(box.localPosition().x, 1.0f);
}

TEST_F(TweensTest, UnscaledTweensPlayAtTimeScaleZeroWhileScaledOnesStandStill) {
  SceneObject& popup = rt.CreateObject("popup");
  rt.clock().SetTimeScale(0.0f);
  int scaledUpdates = 0;
  tweens.LocalMoveAxis(box, Axis::X, 1.0f, 0.3f).OnUpdate(owner, [&] { ++scaledUpdates; });
  bool shown = false;
  tweens.Scale(popup.transform(), 1.0f, 0.3f).SetUnscaledTime().OnComplete(owner, [&] { shown = true; });
  popup.transform().SetLocalScale({0, 0, 0});

  Frames(15);
  EXPECT_TRUE(shown);
  EXPECT_EQ(popup.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(box.localPosition().x, 0.0f);
  EXPECT_EQ(scaledUpdates, 0);  // no time, no step, no callback

  rt.clock().SetTimeScale(1.0f);
  Frames(15);
  EXPECT_EQ(box.localPosition().x, 1.0f);
}

TEST_F(TweensTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
  tweens.LocalMoveAxis(box, Axis::X, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(20);
  box.SetLocalPosition({4, 0, 0});  // placed during the delay: the tween starts from here
  Frames(5);
  EXPECT_EQ(box.localPosition().x, 4.0f);
  Frames(25);
  EXPECT_NEAR(box.localPosition().x, 7.0f, 1e-3f);
  Frames(25);
  EXPECT_EQ(box.localPosition().x, 10.0f);
}

TEST_F(TweensTest, ZeroAndInvalidDurationsEndAtTheNextStepOnce) {
  CaptureSink log;
  rt.clock().SetTimeScale(0.0f);  // even a step that adds no time ends them
  std::vector<std::string> done;
  const float durations[] = {0.0f, -1.0f, std::nanf(""), INFINITY};
  for (float d : durations) {
    tweens.LocalMoveAxis(box, Axis::Y, -10.0f, d).OnComplete(owner, [&done, d] { done.push_back(std::to_string(d)); });
  }
  EXPECT_EQ(box.localPosition().y, 0.0f);
  Frames(1);
  EXPECT_EQ(box.localPosition().y, -10.0f);
  EXPECT_EQ(done.size(), 4u);
  Frames(3);
  EXPECT_EQ(done.size(), 4u);
  EXPECT_EQ(log.Count(LogLevel::Warning, "duration"), 3);
}

TEST_F(TweensTest, LoopsRestartFromTheStartAndMinusOneLoopsForever) {
  int finiteDone = 0;
  tweens.LocalMoveAxis(box, Axis::X, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete(owner, [&] {
    ++finiteDone;
  });
  SceneObject& spinner = rt.CreateObject("spinner");
  Tween forever = tweens.Scale(spinner.transform(), 2.0f, 0.2f).SetLoops(-1);

  Frames(26);  // 0.52 s: just into the second loop, back near the start
  EXPECT_NEAR(box.localPosition().x, 0.04f, 1e-3f);
  Frames(48);
  EXPECT_EQ(finiteDone, 0);
  Frames(1);  // 1.5 s
  EXPECT_EQ(box.localPosition().x, 1.0f);
  EXPECT_EQ(finiteDone, 1);

  Frames(500);
  EXPECT_TRUE(forever.IsActive());
  forever.Kill(true);
  EXPECT_EQ(spinner.transform().localScale(), Vec3(2, 2, 2));
}

TEST_F(TweensTest, KillByTagByTargetAndByHandle) {
  SceneObject& icon = rt.CreateObject("icon");
  Gauge& bar = icon.AddComponent<Gauge>();
  int completions = 0;
  auto count = [&] { ++completions; };
  tweens.ShakePosition(box, 2.0f, 1.0f).SetTag("shake").OnComplete(owner, count);
  tweens.Scale(box, 3.0f, 2.0f).SetTag("shake").OnComplete(owner, count);
  tweens.Scale(icon.transform(), 3.0f, 2.0f).OnComplete(owner, count);
  tweens
      .Value(
          bar, [&] { return bar.fill; }, [&](float v) { bar.fill = v; }, 1.0f, 2.0f)
      .OnComplete(owner, count);
  Tween loner = tweens.Move(icon.transform(), {0, 9, 0}, 2.0f).SetTag("other").OnComplete(owner, count);
  Frames(5);

  EXPECT_EQ(tweens.KillByTag("shake"), 2);
  EXPECT_EQ(tweens.KillByTag("shake"), 0);
  EXPECT_EQ(tweens.KillByTarget(bar), 1);               // the value tween it owns
  EXPECT_EQ(tweens.KillByTarget(icon.transform()), 2);  // both transform tweens on the icon
  EXPECT_FALSE(loner.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  Frames(200);
  EXPECT_EQ(completions, 0);

  // Complete on kill: the end value is applied and completion runs first.
  Tween grow = tweens.Scale(box, 4.0f, 2.0f).OnComplete(owner, count);
  Frames(3);
  grow.Kill(true);
  EXPECT_EQ(box.localScale(), Vec3(4, 4, 4));
  EXPECT_EQ(completions, 1);

  // A stale handle whose slot now holds another tween does not reach it.
  Tween next = tweens.Scale(box, 1.0f, 1.0f);
  grow.Kill();
  EXPECT_TRUE(next.IsActive());
}

TEST_F(TweensTest, ADestroyedTargetEndsItsTweensQuietly) {
  CaptureSink log;
  SceneObject& popup = rt.CreateObject("popup");
  Gauge& gauge = popup.AddComponent<Gauge>();
  int callbacks = 0;
  tweens.LocalMove(popup.transform(), {0, 2500, 0}, 0.3f).OnUpdate(owner, [&] { ++callbacks; }).OnComplete(owner, [&] {
    ++callbacks;
  });
  tweens
      .Value(
          gauge, [&] { return gauge.fill; }, [&](float v) { gauge.fill = v; }, 1.0f, 0.3f)
      .OnComplete(owner, [&] { ++callbacks; });
  Frames(2);
  EXPECT_EQ(callbacks, 2);
  rt.Destroy(popup);  // carried out at the end of this frame, after its tweens stepped
  Frames(1);
  callbacks = 0;
  Frames(20);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_TRUE(log.Lines().empty());
}

// A callback's owner may die before the tween it rides on: its callbacks are
// skipped from then on (they would touch freed memory) while the tween, whose
// target lives, runs to its end.
TEST_F(TweensTest, ADestroyedCallbackOwnerSilencesItsCallbacksWhileTheTweenRunsOn) {
  CaptureSink log;
  SceneObject& listener = rt.CreateObject("listener");
  Gauge& heard = listener.AddComponent<Gauge>();
  int updates = 0;
  tweens.LocalMove(box, {0, 1, 0}, 0.2f)
      .SetEase(Ease::Linear)
      .OnUpdate(heard,
                [&heard, &updates] {
                  heard.fill += 1.0f;
                  ++updates;
                })
      .OnComplete(heard, [&heard] { heard.fill = -1.0f; });
  TweenSequence seq = tweens.CreateSequence();
  seq.Append(tweens.Scale(box, 2.0f, 0.2f)).OnComplete(heard, [&heard] { heard.fill = -2.0f; });
  Frames(2);
  EXPECT_EQ(updates, 2);
  rt.Destroy(listener);  // carried out at the end of this frame, after the tweens stepped
  Frames(1);
  EXPECT_EQ(updates, 3);
  Frames(20);
  EXPECT_EQ(updates, 3);
  ExpectNear(box.localPosition(), {0, 1, 0});
  ExpectNear(box.localScale(), {2, 2, 2});
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_TRUE(log.Lines().empty());
}

// Handles hold a checked reference to their system: after the runtime is gone
// every call is a no-op, even when a new runtime hands out the same slot.
TEST(TweenHandles, OutliveTheirRuntimeHarmlessly) {
  Tween tween;
  TweenSequence seq;
  {
    Runtime first;
    Tweens& tweens = Tweens::Of(first);
    tween = tweens.Move(first.CreateObject("a").transform(), {1, 0, 0}, 1.0f);
    seq = tweens.CreateSequence();
    EXPECT_TRUE(tween.IsActive());
  }
  Runtime second;
  SceneObject& b = second.CreateObject("b");
  Tween fresh = Tweens::Of(second).Move(b.transform(), {1, 0, 0}, 1.0f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(seq.IsActive());
  tween.SetEase(Ease::Linear).SetDelay(1.0f).SetLoops(2).SetTag("x").OnComplete(b, [] { FAIL(); });
  seq.Append(tween).AppendInterval(1.0f);
  EXPECT_EQ(seq.duration(), 0.0f);
  tween.Kill(true);
  seq.Kill();
  EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweensTest, CallbacksMayMakeAndKillTweens) {
  // The win sequence: a turn, then a move whose every step starts a new turn.
  SceneObject& rig = rt.CreateObject("rig");
  int turnsStarted = 0;
  bool moved = false;
  box.SetEulerAngles({0, 40, 0});
  tweens.Rotate(box, {0, 180, 0}, 1.0f).OnComplete(owner, [&] {
    tweens.Move(rig.transform(), {0, 3, -6}, 0.5f)
        .OnUpdate(owner,
                  [&] {
                    rig.transform().LookAt(box);
                    tweens.LocalRotate(rig.transform(), {5, 0, 0}, 0.5f);
                    ++turnsStarted;
                  })
        .OnComplete(owner, [&] { moved = true; });
  });
  Frames(50);
  EXPECT_EQ(turnsStarted, 0);  // made during the update: first step next frame
  EXPECT_NEAR(box.eulerAngles().y, 180.0f, 1e-3f);
  Frames(25);
  EXPECT_TRUE(moved);
  EXPECT_EQ(turnsStarted, 25);
  EXPECT_EQ(rig.transform().position(), Vec3(0, 3, -6));
  Frames(25);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  ExpectNear(rig.transform().localEulerAngles(), {5, 0, 0}, 1e-3f);

  // Killing: itself from its own update, a later tween, and by a tag that
  // matches the tween whose completion asks for it.
  int laterSteps = 0;
  Tween self;
  self = tweens.Scale(box, 2.0f, 1.0f).OnUpdate(owner, [&] { self.Kill(); });
  Tween later;
  tweens.Scale(rig.transform(), 2.0f, 0.02f).SetTag("t").OnComplete(owner, [&] {
    later.Kill();
    EXPECT_EQ(tweens.KillByTag("t"), 0);  // itself: already completing, not counted
  });
  later = tweens.Move(rig.transform(), {1, 1, 1}, 1.0f).OnUpdate(owner, [&] { ++laterSteps; });
  Frames(3);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(laterSteps, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);

  // A callback may replace or clear itself while it runs.
  int firstSteps = 0;
  int secondSteps = 0;
  int quietSteps = 0;
  Tween swapping;
  swapping = tweens.Scale(box, 3.0f, 0.2f).OnUpdate(owner, [&] {
    ++firstSteps;
    swapping.OnUpdate(owner, [&] { ++secondSteps; });
  });
  Tween quiet;
  quiet = tweens.Scale(rig.transform(), 3.0f, 0.2f).OnUpdate(owner, [&] {
    ++quietSteps;
    quiet.OnUpdate(owner, nullptr);
  });
  Frames(10);
  EXPECT_EQ(firstSteps, 1);
  EXPECT_EQ(secondSteps, 9);
  EXPECT_EQ(quietSteps, 1);
}

TEST_F(TweensTest, ShortestWayFrom350To10PassesThroughZero) {
  box.SetEulerAngles({0, 350, 0});
  std::vector<float> yaws;
  tweens.Rotate(box, {0, 10, 0}, 0.5f).SetEase(Ease::Linear).OnUpdate(owner, [&] {
    yaws.push_back(box.eulerAngles().y);
  });
  Frames(25);
  ASSERT_EQ(yaws.size(), 25u);
  bool crossedZero = false;
  for (std::size_t i = 0; i < yaws.size(); ++i) {
    EXPECT_TRUE(yaws[i] >= 349.9f || yaws[i] <= 10.1f) << yaws[i];  // never the long way through 180
    if (i > 0 && yaws[i - 1] > 300.0f && yaws[i] < 60.0f) crossedZero = true;
  }
  EXPECT_TRUE(crossedZero);
  EXPECT_NEAR(yaws[12], 0.4f, 0.05f);  // 13 of 25 steps: 350 + 20 * 0.52
}

TEST_F(TweensTest, PunchScaleSwingsAroundItsStartAndReturnsExactly) {
  for (float elasticity : {1.0f, 0.0f}) {
    SCOPED_TRACE(elasticity);
    box.SetLocalScale({1, 1, 1});
    float lowest = 1.0f;
    float highest = 1.0f;
    tweens.PunchScale(box, {1.05f, 1.05f, 1.0f}, 1.0f, 1, elasticity).OnUpdate(owner, [&] {
      lowest = std::min(lowest, box.localScale().x);
      highest = std::max(highest, box.localScale().x);
      EXPECT_EQ(box.localScale().x, box.localScale().y);
    });
    Frames(50);
    EXPECT_GT(highest, 1.5f);
    if (elasticity > 0.0f) {
      EXPECT_LT(lowest, 0.9f);  // swings back past the start
    } else {
      EXPECT_GE(lowest, 1.0f);  // never below the start
    }
    EXPECT_EQ(box.localScale(), Vec3(1, 1, 1));
  }
}

TEST_F(TweensTest, ShakeStaysWithinItsStrengthAndReturnsExactly) {
  struct Case {
    Vec3 strength;
    bool snapping;
  };
  for (const Case& c : {Case{{1, 1, 0}, false}, Case{{3, 0.5f, 2}, false}, Case{{4, 4, 4}, true}}) {
    box.SetLocalPosition({10.25f, 20.5f, 30.75f});
    const Vec3 start = box.localPosition();
    std::vector<Vec3> seen;
    tweens.ShakePosition(box, 2.0f, c.strength, 10, 90.0f, c.snapping).OnUpdate(owner, [&] {
      seen.push_back(box.localPosition());
    });
    Frames(100);
    ASSERT_EQ(seen.size(), 100u);
    bool moved = false;
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
      const Vec3 d = seen[i] - start;
      const float slack = c.snapping ? 0.5f : 1e-4f;
      EXPECT_LE(std::fabs(d.x), c.strength.x + slack);
      EXPECT_LE(std::fabs(d.y), c.strength.y + slack);
      EXPECT_LE(std::fabs(d.z), c.strength.z + slack);
      if (c.strength.z == 0.0f) {
        EXPECT_EQ(d.z, 0.0f);
      }
      if (c.snapping) {
        EXPECT_EQ(seen[i].x, std::round(seen[i].x));
      }
      moved = moved || d.LengthSquared() > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(box.localPosition(), start);
  }
}

TEST_F(TweensTest, PathWalksThroughItsWaypointsAtConstantSpeed) {
  // Evenly spaced waypoints: waypoint k is reached at k / 4 of the time, in
  // step 10 k of 40.
  const std::vector<Vec3> line = {{0, 0, 0}, {1, 2, 2}, {2, 4, 4}, {3, 6, 6}, {4, 8, 8}};
  std::vector<Vec3> samples;
  tweens.Path(box, line, 1.0f, 10).SetEase(Ease::Linear).OnUpdate(owner, [&] { samples.push_back(box.position()); });
  Frames(40, 0.025);
  ASSERT_EQ(samples.size(), 40u);
  for (int k = 1; k <= 4; ++k) ExpectNear(samples[10 * k - 1], line[k], 1e-3f);
  EXPECT_EQ(box.position(), line.back());

  // A straight two-point path is at its midpoint halfway.
  const Vec3 ends[] = {{-2, 1, 3}, {6, 5, -1}};
  tweens.Path(box, ends, 1.0f, 10).SetEase(Ease::Linear);
  Frames(25);
  ExpectNear(box.position(), {2, 3, 1});
}

TEST_F(TweensTest, ThrowPathWithUnfilledWaypointsStillEndsOnTheLastOne) {
  // 101 waypoints of which only two are filled: the rest stay at the origin.
  std::vector<Vec3> waypoints(101);
  waypoints[0] = {0, 1, -4};
  waypoints[1] = {0, 2, -3};
  box.SetPosition(waypoints[0]);
  bool landed = false;
  tweens.Path(box, waypoints, 1.0f, 10).SetEase(Ease::Linear).OnComplete(owner, [&] { landed = true; });
  Frames(50);
  EXPECT_TRUE(landed);
  EXPECT_EQ(box.position(), Vec3(0, 0, 0));
}

TEST_F(TweensTest, PathOfFewerThanTwoWaypointsWarnsAndDoesNotMove) {
  CaptureSink log;
  box.SetPosition({1, 2, 3});
  const Vec3 one[] = {{9, 9, 9}};
  bool done = false;
  tweens.Path(box, one, 0.5f).OnComplete(owner, [&] { done = true; });
  EXPECT_EQ(log.Count(LogLevel::Warning, "two waypoints"), 1);
  Frames(25);
  EXPECT_TRUE(done);
  EXPECT_EQ(box.position(), Vec3(1, 2, 3));
}

TEST(CatmullRomPath, HitsEveryWaypointExactlyAndSpacesDistanceEvenly) {
  const std::vector<Vec3> curve = {{0, 0, 0}, {1, 3, 0}, {4, 3, 1}, {5, 0, 2}, {9, -1, 2}};
  CatmullRomPath path;
  path.Build(curve, 10);
  for (std::size_t i = 0; i < curve.size(); ++i) {
    EXPECT_EQ(path.PointAtDistance(path.DistanceAtWaypoint(i)), curve[i]);
  }
  // Equal steps of distance are (to the table's resolution) equal chords.
  const int steps = 200;
  const float expected = path.length() / steps;
  Vec3 previous = path.PointAtFraction(0.0f);
  for (int i = 1; i <= steps; ++i) {
    const Vec3 p = path.PointAtFraction(static_cast<float>(i) / steps);
    EXPECT_NEAR(Distance(previous, p), expected, expected * 0.05f) << i;
    previous = p;
  }
}

TEST_F(TweensTest, SequencePlaysItsTweensOnOneTimeline) {
  SceneObject& other = rt.CreateObject("other");
  std::vector<std::string> journal;
  TweenSequence seq = tweens.CreateSequence();
  seq.Append(tweens.LocalMoveAxis(box, Axis::X, 1.0f, 0.5f)
                 .SetEase(Ease::Linear)
                 .OnComplete(owner, [&] { journal.push_back("first"); }))
      .AppendInterval(0.25f)
      .Append(tweens.LocalMoveAxis(box, Axis::X, 3.0f, 0.5f)
                  .SetEase(Ease::Linear)
                  .OnComplete(owner, [&] { journal.push_back("second"); }))
      .Insert(0.1f,
              tweens.Scale(other.transform(), 2.0f, 0.2f).OnComplete(owner, [&] { journal.push_back("inserted"); }));
  seq.OnComplete(owner, [&] { journal.push_back("sequence"); });
  EXPECT_FLOAT_EQ(seq.duration(), 1.25f);
  EXPECT_EQ(tweens.ActiveCount(), 1u);  // the tweens inside belong to the sequence

  Frames(30);  // 0.6 s: in the interval
  EXPECT_EQ(box.localPosition().x, 1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"inserted", "first"}));
  Frames(20);  // 1.0 s: the second move started from where the first ended
  EXPECT_NEAR(box.localPosition().x, 2.0f, 1e-3f);
  Frames(13);
  EXPECT_EQ(box.localPosition().x, 3.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"inserted", "first", "second", "sequence"}));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweensTest, SequenceWithDelayAndEndlessRestartLoopsRepeats) {
  // The shop's try-me icon: a shake held by a sequence that waits, then repeats forever.
  box.SetLocalPosition({0, 0, 0});
  const std::string tag = "User_Data_ShakeSkinShop";
  int shakesDone = 0;
  TweenSequence seq = tweens.CreateSequence();
  seq.Append(tweens.ShakePosition(box, 2.0f, 1.0f, 10, 90.0f, false, true).OnComplete(owner, [&] { ++shakesDone; }));
  seq.SetDelay(0.5f).SetLoops(-1).SetTag(tag);

  Frames(25);
  EXPECT_EQ(box.localPosition(), Vec3(0, 0, 0));  // the start delay
  Frames(10);
  EXPECT_GT(box.localPosition().LengthSquared(), 0.0f);
  Frames(195);  // 4.1 s of shaking after the delay: two loops, no delay between them
  EXPECT_EQ(shakesDone, 2);
  EXPECT_GT(box.localPosition().LengthSquared(), 0.0f);  // shaking again
  Frames(500);
  EXPECT_EQ(shakesDone, 7);
  EXPECT_TRUE(seq.IsActive());

  EXPECT_EQ(tweens.KillByTag(tag), 1);
  EXPECT_FALSE(seq.IsActive());
  Frames(100);
  EXPECT_EQ(shakesDone, 7);
}

TEST_F(TweensTest, RestartingSequenceRewindsItsTweensAndKillFromInsideIsSafe) {
  int firstDone = 0;
  TweenSequence seq = tweens.CreateSequence();
  seq.Append(tweens.LocalMoveAxis(box, Axis::X, 1.0f, 0.2f)
                 .SetEase(Ease::Linear)
                 .OnComplete(owner,
                             [&] {
                               // From a callback deep inside the sequence, with more of it still to play.
                               if (++firstDone == 3) seq.Kill();
                             }))
      .Append(tweens.LocalMoveAxis(box, Axis::Y, 1.0f, 0.2f).SetEase(Ease::Linear));
  seq.SetLoops(-1);
  Frames(19);
  EXPECT_EQ(box.localPosition().x, 1.0f);
  EXPECT_NEAR(box.localPosition().y, 0.9f, 1e-3f);
  Frames(2);  // 0.42 s: the second loop has begun, both axes rewound
  EXPECT_NEAR(box.localPosition().x, 0.1f, 1e-3f);
  EXPECT_EQ(box.localPosition().y, 0.0f);
  Frames(40);
  EXPECT_EQ(firstDone, 3);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(box.localPosition(), Vec3(1, 0, 0));  // the third loop ended with its first tween
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweensTest, SequenceRefusesWhatCannotBeLaidOut) {
  CaptureSink log;
  Tween started = tweens.Scale(box, 2.0f, 1.0f);
  Frames(1);
  Tween endless = tweens.Scale(box, 2.0f, 1.0f).SetLoops(-1);
  TweenSequence seq = tweens.CreateSequence();
  seq.Append(started).Append(endless).Append(Tween{}).Append(seq);
  EXPECT_EQ(log.Count(LogLevel::Warning, "cannot add to a sequence"), 4);
  EXPECT_EQ(seq.duration(), 0.0f);
  TweenSequence outer = tweens.CreateSequence();
  outer.Append(seq);
  seq.Append(tweens.Scale(box, 1.0f, 1.0f));  // a sequence inside another is fixed
  EXPECT_EQ(log.Count(LogLevel::Warning, "cannot add to a sequence"), 5);
  seq.SetEase(Ease::InBack);
  EXPECT_EQ(log.Count(LogLevel::Warning, "linear timeline"), 1);
}

}  // namespace
}  // namespace engine
