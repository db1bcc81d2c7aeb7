/*
 * Owns the tween slots and runs their life from creation to release. The factory methods take a
 * slot, fill in the end value and return a handle made of slot index and generation; each later
 * call through a handle looks the slot up again, so a stale handle does nothing. LateFrame walks
 * the creation-order list, steps the top-level tweens and releases those that ended. A tween put
 * into a sequence leaves that list and is released with its sequence. Delays, loops and sequence
 * contents must be set before the tween starts or joins a sequence, because a sequence adds up its
 * length as tweens go in.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_slot.h"

namespace engine {

namespace {

// Above this, a path's table costs more than any target can show.
constexpr int kMaxPathResolution = 1000;

// Durations and delays: NaN, infinite or negative values become 0.
float SanitizeSeconds(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  log::Warning(Str("Tweens: ", what, " ", seconds, " is not a finite, non-negative number of seconds; using 0"));
  return 0.0f;
}

// Time one tween takes inside a sequence.
double Span(const TweenSlot& s) { return static_cast<double>(s.delay) + static_cast<double>(s.duration) * s.loops; }

}  // namespace

// The fixed seed makes shakes draw the same run of random numbers each time the system is created.
Tweens::Tweens() : random_(0x7E3E5EEDull) {}

// Defined here because the header only forward-declares TweenSlot, and destroying the unique_ptrs
// in slots_ needs the complete type.
Tweens::~Tweens() = default;

Tweens& Tweens::Of(Runtime& runtime) {
  if (Tweens* existing = runtime.FindSystem<Tweens>()) return *existing;
  return runtime.AddSystem<Tweens>();
}

// --- the pool ------------------------------------------------------------------

TweenSlot* Tweens::Find(std::uint32_t slot, std::uint32_t generation) const {
  // Returns null for an index out of range, a free slot, or a slot whose generation has moved on
  // since the handle or list entry was made.
  if (slot >= slots_.size()) return nullptr;
  TweenSlot* s = slots_[slot].get();
  return s->live && s->generation == generation ? s : nullptr;
}

TweenSlot* Tweens::Find(const Tween& handle) const {
  // Slot numbers mean something only within one system, so a handle from another runtime, or one
  // whose system is gone, must not be looked up here.
  return handle.tweens_.get() == this ? Find(handle.slot_, handle.generation_) : nullptr;
}

Tween Tweens::Make(TweenKind kind, float duration) {
  // The lambda grows the pool by one slot; otherwise a released index is used again. An index
  // therefore does not tell a tween's age, and order_ has to keep the creation order separately.
  const std::uint32_t index = free_.Take(slots_.size(), [this] { slots_.push_back(std::make_unique<TweenSlot>()); });
  TweenSlot& s = *slots_[index];
  s.live = true;
  s.kind = kind;
  s.duration = SanitizeSeconds(duration, "duration");
  // Sequences and tweens that later go into one are listed here too; LateFrame skips the latter by
  // their parent and then drops their entries.
  order_.push_back({index, s.generation});
  return Tween(this, index, s.generation);
}

Tween Tweens::MakeOnTransform(TweenKind kind, Transform& target, float duration) {
  Tween handle = Make(kind, duration);
  TweenSlot& s = *slots_[handle.slot_];
  s.transform = target;
  // Keyed by the scene object, so that KillByTarget with that object also finds the tweens on its
  // transform.
  s.ownerKey = &target.sceneObject();
  return handle;
}

void Tweens::Release(std::uint32_t index) {
  TweenSlot& s = *slots_[index];
  // The callbacks die after the slot is free: their captures' destructors may
  // reach back into the system (kill or make tweens).
  std::function<float()> getter = std::exchange(s.getter, nullptr);
  std::function<void(float)> setter = std::exchange(s.setter, nullptr);
  TweenCallback onUpdate = std::exchange(s.onUpdate, {});
  TweenCallback onComplete = std::exchange(s.onComplete, {});
  // The list is moved out before the reset so the children can still be released afterwards. The
  // recursion below also covers a sequence nested in a sequence.
  std::vector<SequenceChild> children;
  children.swap(s.children);
  s.ResetForReuse();
  free_.Release(index);
  for (const SequenceChild& child : children) Release(child.slot);
}

// Ends a tween now, or marks it for LateFrame when it is in the middle of its own step. Releasing
// it there would reset a slot that Step is still using further up the stack.
void Tweens::Kill(std::uint32_t index, bool complete) {
  TweenSlot& s = *slots_[index];
  if (s.executing) {
    // Its step (or one of its callbacks) is on the stack: it ends once that
    // returns (LateFrame).
    s.killRequested = true;
    s.completeOnKill = s.completeOnKill || complete;
    return;
  }
  if (complete) {
    // Complete runs user callbacks, and one of them may kill this same tween. The flag sends that
    // kill into the branch above, so the slot is released just once, below.
    s.executing = true;
    Complete(s, s);
    s.executing = false;
  }
  Release(index);
}

template <class Match>
int Tweens::KillMatching(const Match& match, bool complete) {
  // Tweens made by completions of the killed ones are not candidates, nor is
  // one that is completing right now (a kill from its own OnComplete).
  const std::size_t n = order_.size();
  int killed = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Copied, not referenced: a completion callback that makes a tween appends to order_ and may
    // move its storage. Kills never shorten the list, so the indexes up to n stay valid, also when
    // this runs inside LateFrame's walk.
    const Entry e = order_[i];
    TweenSlot* s = Find(e.slot, e.generation);
    if (!s || s->parent != kNoParent || s->done || s->killRequested || !match(*s)) continue;
    ++killed;
    Kill(e.slot, complete);
  }
  return killed;
}

// --- making tweens -----------------------------------------------------------------

Tween Tweens::Move(Transform& target, const Vec3& to, float duration) {
  Tween h = MakeOnTransform(TweenKind::Move, target, duration);
  // Only the end is stored here; Capture reads the start position later, when the tween begins.
  slots_[h.slot_]->to = to;
  return h;
}

Tween Tweens::LocalMove(Transform& target, const Vec3& to, float duration) {
  Tween h = MakeOnTransform(TweenKind::LocalMove, target, duration);
  slots_[h.slot_]->to = to;
  return h;
}

Tween Tweens::MoveAxis(Transform& target, Axis axis, float to, float duration) {
  Tween h = MakeOnTransform(TweenKind::MoveAxis, target, duration);
  // Stored as a number: 0 is x, 1 is y and anything else is z when the value is applied, so the
  // order of the Axis enum matters.
  slots_[h.slot_]->axis = static_cast<std::uint8_t>(axis);
  slots_[h.slot_]->toValue = to;
  return h;
}

Tween Tweens::LocalMoveAxis(Transform& target, Axis axis, float to, float duration) {
  Tween h = MakeOnTransform(TweenKind::LocalMoveAxis, target, duration);
  slots_[h.slot_]->axis = static_cast<std::uint8_t>(axis);
  slots_[h.slot_]->toValue = to;
  return h;
}

Tween Tweens::Rotate(Transform& target, const Vec3& eulerDegrees, float duration) {
  Tween h = MakeOnTransform(TweenKind::Rotate, target, duration);
  // Turning the angles into a quaternion loses whole turns: a target of 360 degrees is the same
  // rotation as 0 and does not spin the object.
  slots_[h.slot_]->toRotation = Quat::Euler(eulerDegrees);
  return h;
}

Tween Tweens::LocalRotate(Transform& target, const Vec3& eulerDegrees, float duration) {
  Tween h = MakeOnTransform(TweenKind::LocalRotate, target, duration);
  slots_[h.slot_]->toRotation = Quat::Euler(eulerDegrees);
  return h;
}

Tween Tweens::Scale(Transform& target, float to, float duration) { return Scale(target, Vec3{to, to, to}, duration); }

Tween Tweens::Scale(Transform& target, const Vec3& to, float duration) {
  Tween h = MakeOnTransform(TweenKind::Scale, target, duration);
  slots_[h.slot_]->to = to;
  return h;
}

Tween Tweens::PunchScale(Transform& target, const Vec3& strength, float duration, int vibrato, float elasticity) {
  Tween h = MakeOnTransform(TweenKind::PunchScale, target, duration);
  TweenSlot& s = *slots_[h.slot_];
  if (vibrato < 1) log::Warning(Str("Tweens: punch vibrato ", vibrato, " is below 1; using 1"));
  // Written as a negated range test so that NaN, which fails both comparisons, is caught as well.
  // An elasticity of 1.5 becomes 1 and -0.2 becomes 0; NaN becomes 1, handled apart because
  // std::clamp would pass it through.
  if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
    log::Warning(Str("Tweens: punch elasticity ", elasticity, " is outside [0, 1]; clamped"));
  }
  s.strength = strength;
  s.vibrato = std::max(1, vibrato);
  s.elasticity = std::isnan(elasticity) ? 1.0f : std::clamp(elasticity, 0.0f, 1.0f);
  return h;
}

Tween Tweens::ShakePosition(Transform& target, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  return ShakePosition(target, duration, Vec3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::ShakePosition(Transform& target, float duration, const Vec3& strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  Tween h = MakeOnTransform(TweenKind::ShakePosition, target, duration);
  TweenSlot& s = *slots_[h.slot_];
  if (vibrato < 1) log::Warning(Str("Tweens: shake vibrato ", vibrato, " is below 1; using 1"));
  if (!(randomness >= 0.0f && randomness <= 180.0f)) {
    log::Warning(Str("Tweens: shake randomness ", randomness, " is outside [0, 180] degrees; clamped"));
    randomness = std::isnan(randomness) ? 0.0f : std::clamp(randomness, 0.0f, 180.0f);
  }
  s.strength = strength;
  s.vibrato = std::max(1, vibrato);
  s.snapping = snapping;
  // Has to come after strength and vibrato are set, since the points are built from them. The
  // points are offsets from the start position, so they can be drawn now although the start is not
  // known yet.
  BuildShake(s, randomness, fadeOut);
  return h;
}

Tween Tweens::Path(Transform& target, std::span<const Vec3> waypoints, float duration, int resolution) {
  Tween h = MakeOnTransform(TweenKind::Path, target, duration);
  if (waypoints.size() < 2) {
    log::Warning(Str("Tweens: a path needs at least two waypoints, got ", waypoints.size(), "; '",
                     target.sceneObject().name(), "' will not move"));
    // The path stays empty, and Apply and ApplyEnd skip an empty path, so the tween still takes
    // its full duration.
    return h;
  }
  if (resolution < 1 || resolution > kMaxPathResolution) {
    log::Warning(Str("Tweens: path resolution ", resolution, " is outside [1, ", kMaxPathResolution, "]; clamped"));
    resolution = std::clamp(resolution, 1, kMaxPathResolution);
  }
  slots_[h.slot_]->path.Build(waypoints, resolution);
  return h;
}

Tween Tweens::Value(Object& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration) {
  Tween h = Make(TweenKind::Value, duration);
  TweenSlot& s = *slots_[h.slot_];
  if (!getter) log::Warning("Tweens: a value tween without a getter starts from 0");
  // The checked owner is separate from ownerKey, which KillByTarget compares by address alone.
  s.owner = &owner;
  s.ownerKey = &owner;
  s.getter = std::move(getter);
  s.setter = std::move(setter);
  s.toValue = to;
  return h;
}

Tween Tweens::Value(Object& owner, float from, float to, float duration, std::function<void(float)> onValue) {
  Tween h = Make(TweenKind::Value, duration);
  TweenSlot& s = *slots_[h.slot_];
  s.owner = &owner;
  s.ownerKey = &owner;
  s.fromValue = from;
  // Keeps Capture from replacing the given start with a getter's value, or with 0, as there is no
  // getter here.
  s.fromGiven = true;
  s.toValue = to;
  s.setter = std::move(onValue);
  return h;
}

TweenSequence Tweens::CreateSequence() {
  const Tween h = Make(TweenKind::Sequence, 0.0f);
  // A sequence starts with no length; Insert and AppendInterval extend it. Its time must stay
  // linear, which is why SetEase refuses sequences.
  slots_[h.slot_]->ease = Ease::Linear;
  return TweenSequence(this, h.slot_, h.generation_);
}

// --- killing and counting ------------------------------------------------------------

int Tweens::KillByTag(std::string_view tag, bool complete) {
  return KillMatching([tag](const TweenSlot& s) { return s.tag == tag; }, complete);
}

int Tweens::KillByTarget(const Object& owner, bool complete) {
  return KillMatching([&owner](const TweenSlot& s) { return s.ownerKey == &owner; }, complete);
}

int Tweens::KillByTarget(const Transform& target, bool complete) {
  // A value tween has no transform and so is never matched here, only through its owner.
  return KillMatching([&target](const TweenSlot& s) { return s.transform.get() == &target; }, complete);
}

std::size_t Tweens::ActiveCount() const {
  std::size_t count = 0;
  for (const Entry& e : order_) {
    const TweenSlot* s = Find(e.slot, e.generation);
    // order_.size() would count too many: killed tweens and tweens moved into a sequence keep
    // their entries until the end of the next LateFrame.
    if (s && s->parent == kNoParent && !s->killRequested) ++count;
  }
  return count;
}

// --- the frame -------------------------------------------------------------------

void Tweens::LateFrame(float deltaTime, float unscaledDeltaTime) {
  // Tweens made during the walk are appended past `n` and wait for the next frame.
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, because callbacks run by Step may append to order_ and move its storage. The slot
    // itself stays put, and the executing flag holds off its release, so s remains valid after
    // Step.
    const Entry e = order_[i];
    TweenSlot* s = Find(e.slot, e.generation);
    if (!s || s->parent != kNoParent) continue;
    s->executing = true;
    StepResult result = Step(*s, s->unscaled ? unscaledDeltaTime : deltaTime, *s);
    if (s->killRequested) {
      // Killed from inside its own step; the request is cleared so a
      // completing kill can play its children to the end.
      s->killRequested = false;
      // Only a tween still running needs completing. One that finished in this very step has
      // already written its end, and one whose target is gone must stay quiet.
      if (s->completeOnKill && result == StepResult::Running) Complete(*s, *s);
      result = StepResult::Finished;
    }
    s->executing = false;
    if (result != StepResult::Running) Release(e.slot);
  }
  // Done after the walk, since erasing during it would shift the indexes. The remaining entries
  // keep their creation order.
  std::erase_if(order_, [this](const Entry& e) {
    const TweenSlot* s = Find(e.slot, e.generation);
    return !s || s->parent != kNoParent;
  });
}

// --- handle operations -----------------------------------------------------------

bool Tweens::IsActive(const Tween& handle) const {
  const TweenSlot* s = Find(handle);
  return s && !s->done && !s->killRequested;
}

void Tweens::SetEase(const Tween& handle, Ease ease) {
  TweenSlot* s = Find(handle);
  if (!s) return;
  if (s->kind == TweenKind::Sequence) {
    log::Warning("Tweens: a sequence plays on a linear timeline; ease each tween in it instead");
    return;
  }
  s->ease = ease;
}

void Tweens::SetDelay(const Tween& handle, float seconds) {
  TweenSlot* s = Find(handle);
  if (!s) return;
  // Insert counts the delay into the sequence's length, so changing it afterwards would leave that
  // length wrong.
  if (s->parent != kNoParent || s->captured) {
    log::Warning("Tweens: a delay is set before the tween starts and before it goes into a sequence");
    return;
  }
  s->delay = SanitizeSeconds(seconds, "delay");
  s->delayLeft = s->delay;
}

void Tweens::SetUnscaledTime(const Tween& handle, bool unscaled) {
  // LateFrame reads this flag from the top-level tween at each step, so a change counts from its
  // next step.
  if (TweenSlot* s = Find(handle)) s->unscaled = unscaled;
}

void Tweens::SetTag(const Tween& handle, std::string tag) {
  if (TweenSlot* s = Find(handle)) s->tag = std::move(tag);
}

void Tweens::SetLoops(const Tween& handle, int count) {
  TweenSlot* s = Find(handle);
  if (!s) return;
  if (s->parent != kNoParent) {
    log::Warning("Tweens: loops of a tween in a sequence are set before it goes into the sequence");
    return;
  }
  if (count < -1) log::Warning(Str("Tweens: loop count ", count, " is not -1 (forever) or positive; using 1"));
  s->loops = count == -1 ? -1 : std::max(1, count);
}

void Tweens::SetOnComplete(const Tween& handle, Object& owner, std::function<void()> callback) {
  if (TweenSlot* s = Find(handle)) {
    // A tween holds one completion callback; setting another replaces it.
    s->onComplete = {owner, std::move(callback)};
    ++s->callbackEdits;
  }
}

void Tweens::SetOnUpdate(const Tween& handle, Object& owner, std::function<void()> callback) {
  if (TweenSlot* s = Find(handle)) {
    s->onUpdate = {owner, std::move(callback)};
    ++s->callbackEdits;
  }
}

void Tweens::KillHandle(const Tween& handle, bool complete) {
  TweenSlot* s = Find(handle);
  // The first kill made during a tween's own step decides: a later one through the handle cannot
  // turn a plain kill into a completing one.
  if (!s || s->killRequested) return;
  if (s->parent != kNoParent) {
    log::Warning("Tweens: a tween inside a sequence ends with its sequence; kill the sequence");
    return;
  }
  Kill(handle.slot_, complete);
}

void Tweens::Insert(const TweenSequence& sequence, double at, const Tween& tween, bool append) {
  TweenSlot* seq = Find(sequence);
  if (!seq) return;
  TweenSlot* child = Find(tween);
  const char* refusal = nullptr;
  // Tested first because the checks further down read the child. Nesting cannot form a loop: a
  // sequence that already sits in another accepts no more tweens, and the last check refuses the
  // sequence itself.
  if (!child) {
    refusal = "the tween is not running";
  } else if (seq->captured) {
    refusal = "the sequence has already started";
  } else if (seq->parent != kNoParent) {
    refusal = "the sequence is already inside another sequence";
  } else if (child->parent != kNoParent) {
    refusal = "the tween is already in a sequence";
  } else if (child->captured) {
    refusal = "the tween has already started";
  } else if (child->loops < 0) {
    refusal = "a tween that loops forever never ends inside a sequence";
  } else if (child == seq) {
    refusal = "a sequence cannot hold itself";
  }
  if (refusal) {
    log::Warning(Str("Tweens: cannot add to a sequence: ", refusal));
    return;
  }
  if (!append && !(std::isfinite(at) && at >= 0.0)) {
    log::Warning(Str("Tweens: insert time ", at, " is not a finite, non-negative number of seconds; using 0"));
    at = 0.0;
  }
  // Appending starts at the latest end so far, not at the end of the tween added last. With a
  // tween ending at 3 s and another inserted to end at 1 s, the next one appended starts at 3 s.
  const double start = append ? static_cast<double>(seq->duration) : at;
  child->parent = sequence.slot_;
  seq->children.push_back({tween.slot_, start});
  // The delay counts once and the duration once per loop. A child with delay 0.5, duration 2 and 3
  // loops spans 6.5 s; inserted at 1 it ends at 7.5, and a sequence of 4 s grows to 7.5 while one
  // of 10 s stays at 10.
  seq->duration = std::max(seq->duration, static_cast<float>(start + Span(*child)));
}

void Tweens::AppendInterval(const TweenSequence& sequence, float seconds) {
  TweenSlot* seq = Find(sequence);
  if (!seq) return;
  // An outer sequence has already counted this one's length, so it may not grow any more.
  if (seq->captured || seq->parent != kNoParent) {
    log::Warning("Tweens: cannot lay out a sequence that has started or sits in another sequence");
    return;
  }
  // An interval is only added length: after 2 s of tweens, an interval of 0.5 makes the next
  // appended tween start at 2.5 s.
  seq->duration += SanitizeSeconds(seconds, "interval");
}

float Tweens::SequenceDuration(const TweenSequence& sequence) const {
  const TweenSlot* seq = Find(sequence);
  // The length of one pass, without the sequence's own delay or loops; 0 for a stale handle.
  return seq ? seq->duration : 0.0f;
}

}  // namespace engine
