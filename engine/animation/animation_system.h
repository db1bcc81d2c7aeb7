#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scratch_buffers.h"
#include "engine/runtime/engine_system.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationController;
class Runtime;

// Advances every active, enabled AnimationController once per frame, after
// the per-frame hooks and timed sequences, each by the delta of its update
// mode. Controllers register themselves while they are active and enabled.
class AnimationSystem final : public EngineSystem {
 public:
  // The runtime's animation system, added on first use.
  static AnimationSystem& Of(Runtime& runtime);

  // Controllers currently ticked.
  std::size_t controllerCount() const { return controllers_.size() - holes_; }

  void LateFrame(float deltaTime, float unscaledDeltaTime) override;

 private:
  friend class AnimationController;
  void Register(AnimationController& controller);
  void Unregister(AnimationController& controller);

  // Registration order. Event receivers may switch controllers on and off
  // while the frame walks this list, so leaving one only nulls its slot; the
  // holes are squeezed out once the walk is over.
  std::vector<AnimationController*> controllers_;
  std::size_t holes_ = 0;
  // Snapshots of an object's event receivers while they are called; one per
  // nesting depth, since a receiver may raise events itself.
  ScratchBuffers<Ref<Component>> receiverScratch_;
};

}  // namespace engine
