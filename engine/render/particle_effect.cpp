#include "engine/render/particle_effect.h"

#include "engine/render/render_world.h"

namespace engine {

namespace {
// Frame deltas are floats: 25 frames of 0.02 s sum to a hair under 0.5 s. A run
// ends in the frame that reaches its duration within this slack.
constexpr double kTimeSlack = 1e-5;
}  // namespace

ParticleEffect::ParticleEffect(float duration, bool looping) : duration_(0.0f), looping_(looping) {
  SetDuration(duration);
}

void ParticleEffect::SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }

void ParticleEffect::Play() {
  playing_ = true;
  elapsed_ = 0.0;
}

void ParticleEffect::Advance(float seconds) {
  if (!playing_ || !IsActiveAndEnabled()) return;
  elapsed_ += seconds;
  if (!looping_ && elapsed_ + kTimeSlack >= duration_) {
    elapsed_ = duration_;
    playing_ = false;
  }
}

void ParticleEffect::OnEnabled() {
  RenderWorld::Of(runtime()).Add(*this);
  if (playOnEnable_) Play();
}

void ParticleEffect::OnDisabled() {
  RenderWorld::Of(runtime()).Remove(*this);
  Stop();
}

}  // namespace engine
