#include "engine/runtime/game_clock.h"

namespace engine {

namespace {
// Accumulated steps are compared with this slack so that frames of exactly one
// step each give one step each despite binary rounding.
constexpr double kStepSlack = 1e-9;
}  // namespace

void GameClock::BeginFrame(double frameSeconds) {
  if (frameSeconds < 0.0) frameSeconds = 0.0;
  ++frameCount_;
  unscaledDeltaTime_ = static_cast<float>(frameSeconds);
  unscaledTime_ += frameSeconds;
  const double scaled = frameSeconds * timeScale_;
  deltaTime_ = static_cast<float>(scaled);
  time_ += scaled;
  accumulator_ += scaled;
}

bool GameClock::TakePhysicsStep() {
  if (accumulator_ + kStepSlack < fixedDeltaTime_) return false;
  accumulator_ -= fixedDeltaTime_;
  if (accumulator_ < 0.0) accumulator_ = 0.0;
  ++physicsSteps_;
  return true;
}

}  // namespace engine
