#pragma once

#include <cstdint>

#include "engine/tween/tween.h"

namespace engine {

// A handle of a sequence: a tween that plays other tweens on one timeline.
// Tweens are laid out while the sequence is built, before its first step:
//
//   TweenSequence seq = tweens.CreateSequence();
//   seq.Append(tweens.Scale(icon, 1.2f, 0.2f)).Append(tweens.Scale(icon, 1.0f, 0.2f));
//   seq.SetDelay(0.5f).SetLoops(-1).SetTag("pulse");
//
// A tween given to a sequence belongs to it from then on: it leaves the
// system's own update, its start value is taken when the timeline first
// reaches it, and it ends with the sequence. Its options (ease, delay, loops)
// must be set before it is added; its tag and time setting no longer matter.
// On a restart loop every tween in the sequence goes back to its start value.
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;

  // Places `tween` after everything laid out so far.
  TweenSequence& Append(Tween tween);
  // Places `tween` to start `atSeconds` into the sequence (overlaps allowed);
  // it does not move the append position unless it ends beyond it.
  TweenSequence& Insert(float atSeconds, Tween tween);
  // Leaves `seconds` of nothing at the append position.
  TweenSequence& AppendInterval(float seconds);
  // The length of one loop, as laid out so far.
  float duration() const;

 private:
  friend class Tweens;
  TweenSequence(Tweens* tweens, std::uint32_t slot, std::uint32_t generation);
};

}  // namespace engine
