#pragma once

#include <utility>

#include "engine/sequence/sequence.h"

// What a timed sequence can co_await. Each wait resumes at the earliest in the
// frame (or physics step) after the one it began in.
namespace engine {

namespace detail {
void BeginWait(Sequence::promise_type& p, SequenceWait kind, double seconds);
}

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { detail::BeginWait(h.promise(), SequenceWait::NextFrame, 0); }
  void await_resume() const noexcept {}
};

struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    detail::BeginWait(h.promise(), SequenceWait::NextPhysicsStep, 0);
  }
  void await_resume() const noexcept {}
};

// Game time: stands still while the time scale is 0. Zero or less waits one frame.
struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    detail::BeginWait(h.promise(), SequenceWait::GameSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

// Unscaled time: runs on while the game is paused at time scale 0.
struct WaitUnscaledSeconds {
  double seconds;
  explicit WaitUnscaledSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    detail::BeginWait(h.promise(), SequenceWait::UnscaledSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

// Resumes in the first frame, from the next one on, in which `pred()` is true.
template <class Pred>
struct WaitUntil {
  Pred pred;
  explicit WaitUntil(Pred p) : pred(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept {
    auto& p = h.promise();
    p.condition = [](const void* self) { return static_cast<bool>(static_cast<const WaitUntil*>(self)->pred()); };
    p.conditionState = this;
    detail::BeginWait(p, SequenceWait::Condition, 0);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
