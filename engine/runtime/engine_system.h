#pragma once

namespace engine {

class Runtime;

// A facility the runtime ticks in fixed places of every frame (input, physics,
// tweens, animation, UI, audio). Systems are added once to a runtime and reached
// by type: runtime.System<Tweens>(). The phases, in frame order:
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;

  // After the dispatcher and clock, before any hook of the frame.
  virtual void BeginFrame() {}
  // After the components' per-step hooks, once per physics step.
  virtual void PhysicsStep(float /*step*/) {}
  // After per-frame hooks and timed sequences.
  virtual void LateFrame(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
  // After end-of-frame destruction.
  virtual void EndFrame() {}
};

}  // namespace engine
