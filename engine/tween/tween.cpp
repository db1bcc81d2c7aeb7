/*
 * Connects small copyable handles to the tween state held by the Tweens system. No option is
 * cached here, so copies of a handle act on the same tween. Setters and layout calls return the
 * handle even when nothing was done, so a chain always runs through.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/tween/tween_sequence.h"
#include "engine/tween/tweens.h"

namespace engine {

// Every operation goes through the system, which checks the generation; an
// empty handle has no system and does nothing.

bool Tween::IsActive() const { return tweens_ && tweens_->IsActive(*this); }

// Returns Tween& on a TweenSequence too, so in one chain Append and Insert must come before
// setters like this.
Tween& Tween::SetEase(Ease ease) {
  if (tweens_) tweens_->SetEase(*this, ease);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (tweens_) tweens_->SetDelay(*this, seconds);
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (tweens_) tweens_->SetUnscaledTime(*this, unscaled);
  return *this;
}

Tween& Tween::SetTag(std::string tag) {
  if (tweens_) tweens_->SetTag(*this, std::move(tag));
  return *this;
}

Tween& Tween::SetLoops(int count) {
  if (tweens_) tweens_->SetLoops(*this, count);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (tweens_) tweens_->SetOnComplete(*this, std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (tweens_) tweens_->SetOnUpdate(*this, std::move(callback));
  return *this;
}

void Tween::Kill(bool complete) {
  // tweens_ stays set after a kill; it is the generation that makes this handle and its copies
  // stale.
  if (tweens_) tweens_->KillHandle(*this, complete);
}

TweenSequence& TweenSequence::Append(Tween tween) {
  // The final flag asks for the append position, so the 0.0 is not a start time.
  if (tweens_) tweens_->Insert(*this, 0.0, tween, true);
  return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, Tween tween) {
  if (tweens_) tweens_->Insert(*this, atSeconds, tween, false);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (tweens_) tweens_->AppendInterval(*this, seconds);
  return *this;
}

float TweenSequence::duration() const { return tweens_ ? tweens_->SequenceDuration(*this) : 0.0f; }

}  // namespace engine
