/*
 * Walks the registered controllers once per frame and advances each by scaled or unscaled time. A
 * controller stores its own index in the list, so it can leave without a search, and the
 * compaction after the walk rewrites those indices.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animation_controller.h"
#include "engine/runtime/runtime.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(Runtime& runtime) {
  if (auto* system = runtime.FindSystem<AnimationSystem>()) return *system;
  return runtime.AddSystem<AnimationSystem>();
}

void AnimationSystem::Register(AnimationController& controller) {
  controller.systemSlot_ = controllers_.size();
  controllers_.push_back(&controller);
}

void AnimationSystem::Unregister(AnimationController& controller) {
  controllers_[controller.systemSlot_] = nullptr;
  ++holes_;
}

void AnimationSystem::LateFrame(float deltaTime, float unscaledDeltaTime) {
  // Controllers registered during the walk start next frame.
  const std::size_t n = controllers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Indexing stays valid when Advance leads to a registration that makes the vector reallocate;
    // an iterator would not.
    AnimationController* c = controllers_[i];
    if (c == nullptr) continue;
    c->Advance(c->updateMode() == AnimationController::UpdateMode::Scaled ? deltaTime : unscaledDeltaTime);
  }
  if (holes_ == 0) return;
  std::erase(controllers_, nullptr);
  for (std::size_t i = 0; i < controllers_.size(); ++i) controllers_[i]->systemSlot_ = i;
  holes_ = 0;
}

}  // namespace engine
