#pragma once

// Internal to the tween system: the stored state of one tween.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/scene/transform.h"
#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/ease.h"

namespace engine {

enum class TweenKind : std::uint8_t {
  Move,           // world position
  LocalMove,      // local position
  MoveAxis,       // one axis of the world position
  LocalMoveAxis,  // one axis of the local position
  Rotate,         // world rotation, shortest way
  LocalRotate,    // local rotation, shortest way
  Scale,          // local scale
  PunchScale,     // local scale oscillating around its start
  ShakePosition,  // local position jittering around its start
  Value,          // a float through a setter
  Path,           // world position along a Catmull-Rom path
  Sequence,       // other tweens on one timeline
};

inline constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();

struct SequenceChild {
  std::uint32_t slot;
  double start;  // seconds into the sequence's loop
};

// A tween callback and the object it belongs to: once that object is gone the
// callback is skipped, so it may use its owner freely.
struct TweenCallback {
  Ref<Object> owner;
  std::function<void()> run;
};

struct TweenSlot {
  // --- bookkeeping
  std::uint32_t generation = 1;      // bumped on release: stale handles stop matching
  std::uint32_t parent = kNoParent;  // the sequence holding it
  bool live = false;
  bool executing = false;  // inside its own step: a kill waits until the step returns
  bool killRequested = false;
  bool completeOnKill = false;

  // --- timing
  TweenKind kind = TweenKind::Value;
  Ease ease = kDefaultEase;
  std::uint8_t axis = 0;  // MoveAxis, LocalMoveAxis: 0 x, 1 y, 2 z
  bool unscaled = false;
  bool captured = false;  // start value taken (kept across restart loops)
  bool playing = false;   // past its delay in the current run
  bool done = false;      // completed or ended (inside a sequence until it restarts)
  int loops = 1;          // -1: forever
  int loopsDone = 0;
  float delay = 0.0f;
  float duration = 0.0f;  // one loop
  double delayLeft = 0.0;
  double elapsed = 0.0;      // within the current loop
  double parentClock = 0.0;  // inside a sequence: time fed so far this run

  // --- target and values
  Ref<Transform> transform;          // transform tweens
  Ref<Object> owner;                 // value tweens: they end when it is gone
  const Object* ownerKey = nullptr;  // what KillByTarget matches: the scene object or the owner
  Vec3 from, to;
  Quat fromRotation, toRotation;
  float fromValue = 0.0f, toValue = 0.0f;
  bool fromGiven = false;  // Value: `fromValue` set at creation, no getter
  Vec3 strength;           // punch, shake
  int vibrato = 1;
  float elasticity = 1.0f;
  bool snapping = false;
  std::vector<Vec3> shakePoints;  // offsets: zero, the shakes, zero
  CatmullRomPath path;
  std::vector<SequenceChild> children;

  // --- callbacks and tag
  std::function<float()> getter;
  std::function<void(float)> setter;
  TweenCallback onUpdate;
  TweenCallback onComplete;
  std::uint32_t callbackEdits = 0;  // counts OnUpdate / OnComplete changes (see Tweens::Invoke)
  std::string tag;

  // Back to a free slot with the next generation. Keeps the storage of the
  // point lists and the tag, so a reused slot makes no new allocation for a
  // tween of the same size. Callbacks and children must be taken out first.
  void ResetForReuse() {
    std::vector<Vec3> keptShake = std::move(shakePoints);
    CatmullRomPath keptPath = std::move(path);
    std::string keptTag = std::move(tag);
    const std::uint32_t next = generation + 1;
    *this = TweenSlot{};
    generation = next;
    keptShake.clear();
    keptPath.Clear();
    keptTag.clear();
    shakePoints = std::move(keptShake);
    path = std::move(keptPath);
    tag = std::move(keptTag);
  }
};

}  // namespace engine
