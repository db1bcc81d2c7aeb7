#pragma once

#include <cstdint>

namespace engine {

// Frame, game and unscaled time. Game time advances by frame time x time scale;
// physics steps are cut from accumulated game time in fixed steps, so at time
// scale 0 neither game time nor physics steps advance while unscaled time does.
class GameClock {
 public:
  // Seconds of game time since start (follows the time scale).
  double time() const { return time_; }
  // Seconds of real time since start, whatever the time scale.
  double unscaledTime() const { return unscaledTime_; }
  // This frame's game-time step (frame time x time scale).
  float deltaTime() const { return deltaTime_; }
  // This frame's real-time step.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  // Negative values are treated as 0.
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }

  std::uint64_t frameCount() const { return frameCount_; }
  std::uint64_t physicsStepCount() const { return physicsSteps_; }

  // --- driven by the runtime
  void BeginFrame(double frameSeconds);
  // Whether another physics step is due; consumes one step's worth of time.
  bool TakePhysicsStep();

 private:
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double accumulator_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  std::uint64_t frameCount_ = 0;
  std::uint64_t physicsSteps_ = 0;
};

}  // namespace engine
