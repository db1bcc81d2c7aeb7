/*
 * Checks coroutine sequences started on a script component and advanced by Runtime::Tick. Runner
 * supplies the coroutines and logs a word after each wait, so the log shows how far a run got
 * after a given number of 0.02 s frames. The tests cover when each kind of wait resumes, what ends
 * a sequence early, and how handles behave once their sequence or runtime is gone.
 */
#include "engine/sequence/sequence.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/script_component.h"

namespace engine {
namespace {

constexpr double kFrame = 0.02;

class Runner : public ScriptComponent {
 public:
  std::vector<std::string> log;
  bool flag = false;

  // Passes through each kind of wait in turn. A wait starts counting only when the one before it
  // has resumed, so the times add up instead of overlapping.
  Sequence Waits() {
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("frame");
    co_await WaitSeconds(0.1);
    log.push_back("game 0.1");
    co_await WaitUnscaledSeconds(0.1);
    log.push_back("unscaled 0.1");
    co_await WaitUntil([this] { return flag; });
    log.push_back("flag");
    co_await NextPhysicsStep{};
    log.push_back("step");
  }
  Sequence GameClock(double seconds) {
    co_await WaitSeconds(seconds);
    log.push_back("game");
  }
  Sequence RealClock(double seconds) {
    co_await WaitUnscaledSeconds(seconds);
    log.push_back("real");
  }
  // The stop arrives while this coroutine is still executing, so the body runs on to its next
  // co_await. It suspends there and is not resumed, which keeps "never" out of the log.
  Sequence StopsItself() {
    log.push_back("before");
    sceneObject().SetActive(false);  // stops every sequence of this component
    co_await NextFrame{};
    log.push_back("never");
  }
  Sequence Forever() {
    for (;;) {
      co_await NextFrame{};
      log.push_back("tick");
    }
  }
};

struct Fixture : ::testing::Test {
  Runtime rt;
  // Initialised from rt, so it must stay declared after it.
  Runner& runner = rt.CreateObject("runner").AddComponent<Runner>();
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) rt.Tick(dt);
  }
};

TEST_F(Fixture, EachWaitResumesWhenItsClockSaysSo) {
  SequenceHandle h = runner.StartSequence(runner.Waits());
  EXPECT_EQ(runner.log, (std::vector<std::string>{"start"}));  // ran at once, up to the first wait
  EXPECT_TRUE(h.IsRunning());
  Frames(1);
  EXPECT_EQ(runner.log.back(), "frame");
  // 4 frames x 0.02 = 0.08 s, still short of the 0.1 s wait.
  Frames(4);
  EXPECT_EQ(runner.log.back(), "frame");
  Frames(1);  // 5 frames x 0.02 = 0.1 s
  EXPECT_EQ(runner.log.back(), "game 0.1");
  Frames(5);
  EXPECT_EQ(runner.log.back(), "unscaled 0.1");
  // The flag is still false, so the condition holds the sequence however many frames pass.
  Frames(3);
  EXPECT_EQ(runner.log.back(), "unscaled 0.1");
  runner.flag = true;
  Frames(1);
  EXPECT_EQ(runner.log.back(), "flag");
  Frames(1);
  EXPECT_EQ(runner.log.back(), "step");
  // "step" is the last statement, so the coroutine has run off its end and the handle reports it
  // finished.
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(Fixture, TimeScaleZeroHoldsGameTimeWaitsOnly) {
  runner.StartSequence(runner.GameClock(0.1));
  runner.StartSequence(runner.RealClock(0.1));
  rt.clock().SetTimeScale(0.0f);
  // 20 frames are 0.4 s of real time but no game time, so only the unscaled wait can end.
  Frames(20);
  EXPECT_EQ(runner.log, (std::vector<std::string>{"real"}));
  rt.clock().SetTimeScale(1.0f);
  // The game wait still needs its full 0.1 s, 5 frames, since nothing was counted while the scale
  // was zero.
  Frames(5);
  EXPECT_EQ(runner.log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(Fixture, SequencesDieWithTheirOwner) {
  SequenceHandle h = runner.StartSequence(runner.Forever());
  Frames(2);
  runner.SetEnabled(false);
  EXPECT_FALSE(h.IsRunning());
  Frames(2);
  // Two ticks came from the frames before disabling; the two frames after it added none.
  EXPECT_EQ(runner.log.size(), 2u);

  runner.SetEnabled(true);
  h = runner.StartSequence(runner.Forever());
  rt.Destroy(runner.sceneObject());
  // The handle is checked after a whole frame, which gives the requested destruction time to be
  // carried out.
  Frames(1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(rt.sequences().RunningCount(), 0u);
}

TEST_F(Fixture, ASequenceMayStopItsOwnComponent) {
  SequenceHandle h = runner.StartSequence(runner.StopsItself());
  // The body ran inside StartSequence up to its first wait, so the sequence was already stopped
  // when the handle came back.
  EXPECT_FALSE(h.IsRunning());
  Frames(2);
  EXPECT_EQ(runner.log, (std::vector<std::string>{"before"}));
  EXPECT_EQ(rt.sequences().RunningCount(), 0u);
}

TEST_F(Fixture, StaleHandlesAreHarmless) {
  SequenceHandle h = runner.StartSequence(runner.Forever());
  h.Stop();
  EXPECT_FALSE(h.IsRunning());
  SequenceHandle next = runner.StartSequence(runner.Forever());  // reuses the slot
  // The old handle must not stop the newcomer in its slot.
  h.Stop();
  EXPECT_TRUE(next.IsRunning());
  SequenceHandle none;
  none.Stop();
  EXPECT_FALSE(none.IsRunning());
}

// Recycled coroutine frames belong to the run: a stopped sequence's frame is
// kept by its runtime for the next start, and a new runtime starts empty.
TEST(FramePools, BelongToTheirRun) {
  Runtime first;
  Runner& runner = first.CreateObject("runner").AddComponent<Runner>();
  runner.StartSequence(runner.Forever()).Stop();
  // Stopping hands one frame to the pool; the next start of the same coroutine takes it out again,
  // so the count goes 1, then 0.
  EXPECT_EQ(first.framePool().CachedFrames(), 1u);
  runner.StartSequence(runner.Forever());
  EXPECT_EQ(first.framePool().CachedFrames(), 0u);
  Runtime second;
  EXPECT_EQ(second.framePool().CachedFrames(), 0u);
}

// The handle checks its scheduler: once the runtime is gone it is stale, and
// it cannot reach a sequence of a later runtime in the same slot.
TEST(SequenceHandles, OutliveTheirRuntimeHarmlessly) {
  // Declared outside the block so that it outlives the runtime it came from.
  SequenceHandle old;
  {
    Runtime first;
    Runner& runner = first.CreateObject("runner").AddComponent<Runner>();
    old = runner.StartSequence(runner.Forever());
    EXPECT_TRUE(old.IsRunning());
  }
  EXPECT_FALSE(old.IsRunning());
  Runtime second;
  Runner& runner = second.CreateObject("runner").AddComponent<Runner>();
  SequenceHandle fresh = runner.StartSequence(runner.Forever());
  old.Stop();
  EXPECT_FALSE(old.IsRunning());
  EXPECT_TRUE(fresh.IsRunning());
}

TEST_F(Fixture, InactiveOwnersStartNothing) {
  runner.sceneObject().SetActive(false);
  SequenceHandle h = runner.StartSequence(runner.Forever());
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(rt.sequences().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
