#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/free_slots.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/math/vec3.h"
#include "engine/runtime/engine_system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_sequence.h"

// The tween system: every tween of a runtime lives here and is stepped once per
// frame, in the late phase (after per-frame hooks and timed sequences).
//
//   Tweens& tweens = Tweens::Of(runtime);
//   tweens.LocalMoveAxis(window, Axis::Y, 0.0f, 0.3f).SetUnscaledTime().OnComplete(*this, [this] { Shown(); });
//   tweens.KillByTag("shake");
namespace engine {

class Runtime;
class Transform;
struct TweenCallback;
struct TweenSlot;
enum class TweenKind : std::uint8_t;

enum class Axis : std::uint8_t { X, Y, Z };

// Rules shared by every tween:
// - Each step adds the frame's game time (or unscaled time, see
//   Tween::SetUnscaledTime) to the tween's clock, the first step included. A
//   step that adds no time (time scale 0) changes nothing and calls nothing.
// - The start value is read from the target at the first step after the
//   delay, so a tween follows whatever placed the target before it began.
// - The last step writes exactly the end value (for punch and shake: exactly
//   the start), then OnUpdate, then OnComplete runs once. (A world value
//   under a parent is stored through the parent's inverse, so reading it back
//   may differ in the last bits.)
// - A zero duration (also NaN, infinite or negative durations, which warn)
//   ends at the tween's next step, even one that adds no time.
// - A tween whose target has been destroyed ends quietly at its next step:
//   nothing is written and no callback runs. Switching the target's object
//   off does not stop its tweens.
// - Tweens step in the order they were made, so of two tweens on one value
//   the one made later wins.
// - Tweens may be made and killed from inside tween callbacks; a tween made
//   during the update takes its first step in the next frame.
// The system is an Object so that handles can hold a checked reference to it:
// a handle that outlives its runtime goes stale instead of dangling.
class Tweens final : public EngineSystem, public Object {
 public:
  Tweens();
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The runtime's tween system, added on first use.
  static Tweens& Of(Runtime& runtime);

  // --- transform tweens (the target is checked each step)
  Tween Move(Transform& target, const Vec3& to, float duration);
  Tween LocalMove(Transform& target, const Vec3& to, float duration);
  // One axis only; the other two stay as they are at each step.
  Tween MoveAxis(Transform& target, Axis axis, float to, float duration);
  Tween LocalMoveAxis(Transform& target, Axis axis, float to, float duration);
  // To the rotation of these Euler angles (degrees), the shortest way round.
  Tween Rotate(Transform& target, const Vec3& eulerDegrees, float duration);
  Tween LocalRotate(Transform& target, const Vec3& eulerDegrees, float duration);
  // Local scale, to a uniform value or a vector.
  Tween Scale(Transform& target, float to, float duration);
  Tween Scale(Transform& target, const Vec3& to, float duration);
  // The local scale swings out by `strength` and back past its start,
  // `vibrato` times (at least 1), dying away to exactly the start scale.
  // elasticity in [0, 1]: how far the swings go past the start (0: not at all).
  Tween PunchScale(Transform& target, const Vec3& strength, float duration, int vibrato = 10, float elasticity = 1.0f);
  // The local position jumps between `vibrato` random offsets within
  // `strength` (per axis; a zero axis stays still) and returns exactly to its
  // start. Each offset turns from the opposite of the one before by up to
  // `randomness` degrees (0: a straight back-and-forth). snapping rounds the
  // position to whole units; fadeOut shrinks the offsets toward the end.
  Tween ShakePosition(Transform& target, float duration, const Vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
  Tween ShakePosition(Transform& target, float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
  // Along a Catmull-Rom curve through the waypoints (world positions, full
  // 3D), at constant speed along the curve; `resolution` samples per segment
  // measure it. The target is not turned along the path. It starts at the
  // first waypoint, not at its current position. Fewer than two waypoints: a
  // warning, and a tween that runs its time (and its callbacks) without moving.
  Tween Path(Transform& target, std::span<const Vec3> waypoints, float duration, int resolution = 10);

  // --- float tweens (alpha, fill, layout values...): through a getter and a
  // setter, which are only called while `owner` is alive, so they may use it.
  Tween Value(Object& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
              float duration);
  // From a given value; `onValue` receives each step's value.
  Tween Value(Object& owner, float from, float to, float duration, std::function<void(float)> onValue);

  // --- sequences
  TweenSequence CreateSequence();

  // --- killing (running tweens and sequences; tweens inside a sequence go
  // with it). Each returns how many were killed. With complete, each one
  // applies its end value and runs OnComplete first.
  int KillByTag(std::string_view tag, bool complete = false);
  // Tweens on `owner`: value tweens it owns and, for a scene object, the
  // tweens on its transform.
  int KillByTarget(const Object& owner, bool complete = false);
  // Tweens on `target`.
  int KillByTarget(const Transform& target, bool complete = false);

  // Running tweens and sequences (not counting tweens inside sequences).
  std::size_t ActiveCount() const;

  void LateFrame(float deltaTime, float unscaledDeltaTime) override;

 private:
  friend class Tween;
  friend class TweenSequence;

  enum class StepResult : std::uint8_t { Running, Finished, TargetGone };
  struct Entry {
    std::uint32_t slot;
    std::uint32_t generation;
  };

  // --- the pool
  TweenSlot* Find(std::uint32_t slot, std::uint32_t generation) const;
  TweenSlot* Find(const Tween& handle) const;
  Tween Make(TweenKind kind, float duration);
  Tween MakeOnTransform(TweenKind kind, Transform& target, float duration);
  void Release(std::uint32_t slot);
  template <class Match>
  int KillMatching(const Match& match, bool complete);
  void Kill(std::uint32_t slot, bool complete);

  // --- stepping (tween_step.cpp)
  StepResult Step(TweenSlot& s, double dt, const TweenSlot& root);
  bool Begin(TweenSlot& s);
  void Render(TweenSlot& s, double elapsed, const TweenSlot& root);
  void FinishLoop(TweenSlot& s, const TweenSlot& root);
  void Restart(TweenSlot& s);
  void Rewind(TweenSlot& s);
  StepResult Complete(TweenSlot& s, const TweenSlot& root);
  void PlayChildren(TweenSlot& sequence, double time, const TweenSlot& root);
  static bool TargetAlive(const TweenSlot& s);
  static void Invoke(TweenSlot& s, TweenCallback TweenSlot::*which);

  // --- values (tween_values.cpp)
  static void Capture(TweenSlot& s);
  static void Apply(TweenSlot& s, float progress);
  static void ApplyEnd(TweenSlot& s);
  void BuildShake(TweenSlot& s, float randomness, bool fadeOut);

  // --- handle operations
  bool IsActive(const Tween& handle) const;
  void SetEase(const Tween& handle, Ease ease);
  void SetDelay(const Tween& handle, float seconds);
  void SetUnscaledTime(const Tween& handle, bool unscaled);
  void SetTag(const Tween& handle, std::string tag);
  void SetLoops(const Tween& handle, int count);
  void SetOnComplete(const Tween& handle, Object& owner, std::function<void()> callback);
  void SetOnUpdate(const Tween& handle, Object& owner, std::function<void()> callback);
  void KillHandle(const Tween& handle, bool complete);
  void Insert(const TweenSequence& sequence, double at, const Tween& tween, bool append);
  void AppendInterval(const TweenSequence& sequence, float seconds);
  float SequenceDuration(const TweenSequence& sequence) const;

  // Stable storage: a slot never moves, so a reference taken before a
  // callback is still good after it, however many tweens the callback makes.
  std::vector<std::unique_ptr<TweenSlot>> slots_;
  FreeSlots free_;
  // Running top-level tweens in creation order, which is the order they are
  // stepped in (a later tween on the same target wins). Killed and finished
  // entries go stale and are squeezed out after each update.
  std::vector<Entry> order_;
  // The shakes' own random source, so tweens never shift the game's draws.
  Random random_;
};

}  // namespace engine
