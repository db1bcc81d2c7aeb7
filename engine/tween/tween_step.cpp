// Stepping tweens through their delay, loops and end, and sequences through
// their timelines.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/tween_slot.h"
#include "engine/tween/tweens.h"

namespace engine {

namespace {
// Clocks are sums of float frame times; this slack keeps a tween of exactly N
// frames' worth of seconds from ending one frame late on rounding.
constexpr double kTimeSlack = 1e-6;

bool IsLastLoop(const TweenSlot& s) { return s.loops >= 0 && s.loopsDone + 1 >= s.loops; }
}  // namespace

bool Tweens::TargetAlive(const TweenSlot& s) {
  switch (s.kind) {
    case TweenKind::Sequence: return true;
    case TweenKind::Value: return s.owner.get() != nullptr;
    default: return s.transform.get() != nullptr;
  }
}

void Tweens::Invoke(TweenSlot& s, TweenCallback TweenSlot::*which) {
  // A callback whose owner is gone is skipped; its captures die with the slot.
  if (!(s.*which).run || (s.*which).owner.get() == nullptr) return;
  // The callback may set its own tween's callbacks (or clear them). It runs
  // from a moved-out copy, so replacing it does not destroy the function
  // while it executes, and it goes back only if nothing was set meanwhile.
  // The slot itself stays put: a tween's kill waits until its step returns.
  const std::uint32_t edits = s.callbackEdits;
  std::function<void()> running = std::exchange((s.*which).run, nullptr);
  running();
  if (s.callbackEdits == edits) (s.*which).run = std::move(running);
}

bool Tweens::Begin(TweenSlot& s) {
  if (!TargetAlive(s)) return false;
  if (!s.captured) {
    Capture(s);
    s.captured = true;
  }
  s.playing = true;
  s.elapsed = 0.0;
  return true;
}

Tweens::StepResult Tweens::Step(TweenSlot& s, double dt, const TweenSlot& root) {
  if (s.done) return StepResult::Finished;
  if (!s.playing) {
    const bool instant = s.duration <= 0.0f && s.delayLeft <= 0.0;
    if (!(dt > 0.0) && !instant) return StepResult::Running;
    if (s.delayLeft > 0.0) {
      s.delayLeft -= dt;
      if (s.delayLeft > kTimeSlack) return StepResult::Running;
      dt = std::max(0.0, -s.delayLeft);
      s.delayLeft = 0.0;
    }
    if (!Begin(s)) return StepResult::TargetGone;
  } else if (!(dt > 0.0)) {
    return StepResult::Running;
  } else if (!TargetAlive(s)) {
    return StepResult::TargetGone;
  }

  s.elapsed += dt;
  while (s.elapsed + kTimeSlack >= s.duration) {
    const bool zeroLength = s.duration <= kTimeSlack;
    if (zeroLength && s.loops >= 0) s.loopsDone = s.loops - 1;  // every loop ends at once
    if (IsLastLoop(s)) {
      FinishLoop(s, root);
      if (root.killRequested) return StepResult::Running;
      Invoke(s, &TweenSlot::onUpdate);
      if (root.killRequested) return StepResult::Running;
      s.done = true;
      Invoke(s, &TweenSlot::onComplete);
      return StepResult::Finished;
    }
    FinishLoop(s, root);
    if (root.killRequested) return StepResult::Running;
    if (zeroLength) {
      // Zero length, looping forever: it holds its end value.
      Invoke(s, &TweenSlot::onUpdate);
      return StepResult::Running;
    }
    s.elapsed -= s.duration;
    if (s.loops >= 0) ++s.loopsDone;
    if (s.elapsed >= s.duration) {
      // More whole loops fit into this step (a long frame, a short tween):
      // they pass unseen rather than one render each.
      double whole = std::floor(s.elapsed / s.duration);
      if (s.loops >= 0) whole = std::min(whole, static_cast<double>(s.loops - 1 - s.loopsDone));
      s.elapsed -= whole * s.duration;
      if (s.loops >= 0) s.loopsDone += static_cast<int>(whole);
    }
    Restart(s);
  }
  Render(s, s.elapsed, root);
  if (root.killRequested) return StepResult::Running;
  Invoke(s, &TweenSlot::onUpdate);
  return StepResult::Running;
}

void Tweens::Render(TweenSlot& s, double elapsed, const TweenSlot& root) {
  if (s.kind == TweenKind::Sequence) {
    PlayChildren(s, elapsed, root);
  } else {
    Apply(s, EaseProgress(s.ease, static_cast<float>(elapsed / s.duration)));
  }
}

void Tweens::FinishLoop(TweenSlot& s, const TweenSlot& root) {
  if (s.kind == TweenKind::Sequence) {
    PlayChildren(s, s.duration, root);
  } else {
    ApplyEnd(s);
  }
}

void Tweens::Restart(TweenSlot& s) {
  if (s.kind != TweenKind::Sequence) return;  // the next step renders from the start value
  // Latest first, so where several tweens share a target the earliest one's
  // start value is what stays.
  for (auto it = s.children.rbegin(); it != s.children.rend(); ++it) Rewind(*slots_[it->slot]);
}

void Tweens::Rewind(TweenSlot& s) {
  if (s.kind == TweenKind::Sequence) {
    for (auto it = s.children.rbegin(); it != s.children.rend(); ++it) Rewind(*slots_[it->slot]);
  } else if (s.captured && TargetAlive(s)) {
    Apply(s, 0.0f);
  }
  s.playing = false;
  s.done = false;
  s.delayLeft = s.delay;
  s.elapsed = 0.0;
  s.loopsDone = 0;
  s.parentClock = 0.0;
}

void Tweens::PlayChildren(TweenSlot& sequence, double time, const TweenSlot& root) {
  // Children cannot be added once a sequence has started, so the list is
  // stable while their callbacks run.
  for (const SequenceChild& c : sequence.children) {
    TweenSlot& child = *slots_[c.slot];
    if (child.done) continue;
    const double local = time - c.start;
    if (local < 0.0) continue;  // not reached yet
    const double dt = local - child.parentClock;
    child.parentClock = std::max(child.parentClock, local);
    if (Step(child, std::max(0.0, dt), root) == StepResult::TargetGone) child.done = true;
    if (root.killRequested) return;
  }
}

Tweens::StepResult Tweens::Complete(TweenSlot& s, const TweenSlot& root) {
  if (s.done) return StepResult::Finished;
  if (!s.playing && !Begin(s)) return StepResult::TargetGone;
  if (!TargetAlive(s)) return StepResult::TargetGone;
  if (s.kind == TweenKind::Sequence) {
    for (const SequenceChild& c : s.children) {
      Complete(*slots_[c.slot], root);
      if (root.killRequested) return StepResult::Running;
    }
  } else {
    ApplyEnd(s);
  }
  s.done = true;
  Invoke(s, &TweenSlot::onComplete);
  return StepResult::Finished;
}

}  // namespace engine
