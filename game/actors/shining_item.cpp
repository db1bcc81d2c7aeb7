/*
 * Repeats a shine while frames arrive: OnFrame starts the sequence whenever isShining is clear,
 * and the sequence clears that flag after its closing wait, so a following frame begins the next
 * one.
 */
#include "game/actors/shining_item.h"

#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"

void ShiningItem::OnFirstFrame() { sr = GetComponent<engine::Image>(); }

void ShiningItem::OnFrame() {
  if (isShining) return;
  // Set before the sequence starts, so later frames don't launch a second one over it.
  isShining = true;
  StartSequence(IEShine());
}

engine::Sequence ShiningItem::IEShine() {
  float elapsed = 0.0f;
  // A shine of no length jumps straight to its end.
  const float speed = shiningTime > 0.0f ? 1.0f / shiningTime : 1.0f;
  _width = width;
  while (elapsed <= shiningTime) {
    elapsed += runtime().clock().deltaTime();
    _timeController = engine::mathf::Lerp(0.0f, 1.0f, elapsed * speed);
    co_await engine::NextFrame{};
  }
  co_await engine::WaitSeconds(1.0);
  _width = 0.0f;
  isShining = false;
}

void ShiningItem::OnDisabled() {
  isShining = false;
  _width = 0.0f;
}

float ShiningItem::GetFloat(std::string_view property) const {
  if (property == "_Width") return _width;
  if (property == "_TimeController") return _timeController;
  return 0.0f;
}
