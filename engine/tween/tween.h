#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class Tweens;

// A checked handle of one tween (or sequence) owned by the Tweens system. The
// handle goes stale when its tween completes or is killed; from then on every
// call on it does nothing and IsActive() is false. Setters return the handle,
// so options read as one chain right after the tween is made:
//
//   tweens.Move(coin, target, 0.5f).SetEase(Ease::InOutElastic).OnComplete(*this, [this] { ... });
//
// A new tween takes its first step in the next tween update (the frame's late
// phase), so options set right after creation apply from the start. A handle
// holds a checked reference to its system: once the runtime is gone the handle
// is simply stale.
class Tween {
 public:
  Tween() = default;

  // Made and not yet completed or killed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  // Default: kDefaultEase. On a sequence, an ease is refused with a warning: a
  // sequence's timeline is linear, each tween in it has its own ease.
  Tween& SetEase(Ease ease);
  // Seconds before the first step, counted in the tween's own time (scaled or
  // unscaled); once, not before every loop. Effective until the tween starts.
  Tween& SetDelay(float seconds);
  // Run on unscaled (real) time, so the tween plays while the time scale is 0.
  // Inside a sequence the sequence's time rules.
  Tween& SetUnscaledTime(bool unscaled = true);
  // A name for KillByTag; many tweens may share one.
  Tween& SetTag(std::string tag);
  // Plays `count` times (-1: forever), each loop restarting from the start
  // value. 0 or below -1 is treated as 1, with a warning for the latter.
  Tween& SetLoops(int count);
  // Every callback belongs to an `owner` (usually the component that sets it,
  // or the object it touches): once the owner is destroyed the callback is
  // skipped, so it may use its owner without checking. The tween itself runs
  // on by its own target's rules. Setting a callback again replaces it.
  //
  // Called once, after the final value is applied. Not called when the tween is
  // killed (unless completed by the kill) or its target is destroyed.
  Tween& OnComplete(Object& owner, std::function<void()> callback);
  // Called after every applied step, the last one included.
  Tween& OnUpdate(Object& owner, std::function<void()> callback);

  // Ends the tween now. With complete, the end value is applied and OnComplete
  // runs first. Safe from inside any tween's callback (its own included: it
  // then ends once that callback returns). A tween inside a sequence is killed
  // through its sequence; killing it directly is refused with a warning.
  void Kill(bool complete = false);

 protected:
  friend class Tweens;
  Tween(Tweens* tweens, std::uint32_t slot, std::uint32_t generation);

  Ref<Tweens> tweens_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
