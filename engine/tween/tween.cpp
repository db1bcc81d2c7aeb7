/*
 * Forwards calls on tween and sequence handles to the Tweens system, which holds the tween's
 * state; a handle carries just a checked reference, a slot and a generation. Setters return the
 * handle even when the system is gone, so a chain always runs through.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/tween/tween_sequence.h"
#include "engine/tween/tweens.h"

namespace engine {

// Every operation goes through the system, which checks the generation; an
// empty handle, or one whose system is gone, does nothing.

Tween::Tween(Tweens* tweens, std::uint32_t slot, std::uint32_t generation)
    : tweens_(tweens), slot_(slot), generation_(generation) {}

// A sequence handle adds no fields, so passing one by value as a Tween, to nest it with Append,
// loses nothing.
TweenSequence::TweenSequence(Tweens* tweens, std::uint32_t slot, std::uint32_t generation)
    : Tween(tweens, slot, generation) {}

bool Tween::IsActive() const {
  const Tweens* tweens = tweens_.get();
  return tweens && tweens->IsActive(*this);
}

Tween& Tween::SetEase(Ease ease) {
  if (Tweens* tweens = tweens_.get()) tweens->SetEase(*this, ease);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (Tweens* tweens = tweens_.get()) tweens->SetDelay(*this, seconds);
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (Tweens* tweens = tweens_.get()) tweens->SetUnscaledTime(*this, unscaled);
  return *this;
}

Tween& Tween::SetTag(std::string tag) {
  if (Tweens* tweens = tweens_.get()) tweens->SetTag(*this, std::move(tag));
  return *this;
}

Tween& Tween::SetLoops(int count) {
  if (Tweens* tweens = tweens_.get()) tweens->SetLoops(*this, count);
  return *this;
}

Tween& Tween::OnComplete(Object& owner, std::function<void()> callback) {
  if (Tweens* tweens = tweens_.get()) tweens->SetOnComplete(*this, owner, std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(Object& owner, std::function<void()> callback) {
  if (Tweens* tweens = tweens_.get()) tweens->SetOnUpdate(*this, owner, std::move(callback));
  return *this;
}

// The handle goes stale through the generation bump when its slot is released, so copies of it go
// stale too.
void Tween::Kill(bool complete) {
  if (Tweens* tweens = tweens_.get()) tweens->KillHandle(*this, complete);
}

// The true flag selects the append position, so 0.0 is not the start time: after one 0.2 s tween,
// the next starts at 0.2.
TweenSequence& TweenSequence::Append(Tween tween) {
  if (Tweens* tweens = tweens_.get()) tweens->Insert(*this, 0.0, tween, true);
  return *this;
}

// With 0.5 s laid out, a 0.2 s tween at 0.2 leaves the append position alone; a 0.4 s one moves it
// to 0.6.
TweenSequence& TweenSequence::Insert(float atSeconds, Tween tween) {
  if (Tweens* tweens = tweens_.get()) tweens->Insert(*this, atSeconds, tween, false);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (Tweens* tweens = tweens_.get()) tweens->AppendInterval(*this, seconds);
  return *this;
}

// Zero is also the answer once the system is gone.
float TweenSequence::duration() const {
  const Tweens* tweens = tweens_.get();
  return tweens ? tweens->SequenceDuration(*this) : 0.0f;
}

}  // namespace engine
