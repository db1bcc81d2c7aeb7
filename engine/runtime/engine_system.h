#pragma once

namespace engine {

class Runtime;

// A facility the runtime ticks in fixed places of every frame (input, physics,
// tweens, animation, UI, audio). Systems are added once to a runtime and reached
// by type: runtime.System<Tweens>(). The phases, in frame order:
//
// The empty defaults tell the runtime the system has nothing to do in that
// phase, and it stops calling them (an override must not call them).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;

  // After the dispatcher and clock, before any hook of the frame.
  virtual void BeginFrame() { idle_ |= kBeginFrame; }
  // After the components' per-step hooks, once per physics step.
  virtual void PhysicsStep(float /*step*/) { idle_ |= kPhysicsStep; }
  // After per-frame hooks and timed sequences.
  virtual void LateFrame(float /*deltaTime*/, float /*unscaledDeltaTime*/) { idle_ |= kLateFrame; }
  // After end-of-frame destruction.
  virtual void EndFrame() { idle_ |= kEndFrame; }

 private:
  friend class Runtime;
  enum Phase : unsigned { kBeginFrame = 1, kPhysicsStep = 2, kLateFrame = 4, kEndFrame = 8 };
  // The phases whose empty default has run.
  unsigned idle_ = 0;
};

}  // namespace engine
