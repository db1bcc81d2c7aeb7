/*
 * Repeats a shine for as long as the component gets frames. OnFrame starts IEShine when none is
 * running, and `isShining` is the latch between them: set before the start, released by the
 * sequence at its end.
 */
#include "game/actors/shining_item.h"

#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr std::string_view kWidth = "_Width";
constexpr std::string_view kTimeController = "_TimeController";

}  // namespace

void ShiningItem::OnFirstFrame() { sr = GetComponent<engine::Image>(); }

void ShiningItem::OnFrame() {
  if (isShining) return;
  isShining = true;
  StartSequence(IEShine());
}

engine::Sequence ShiningItem::IEShine() {
  float elapsed = 0.0f;
  // A shine of no length jumps straight to its end.
  const float speed = shiningTime > 0.0f ? 1.0f / shiningTime : 1.0f;
  SetFloat(kWidth, width);
  while (elapsed <= shiningTime) {
    elapsed += runtime().clock().deltaTime();
    SetFloat(kTimeController, engine::mathf::Lerp(0.0f, 1.0f, elapsed * speed));
    co_await engine::NextFrame{};
  }
  co_await engine::WaitSeconds(1.0);
  SetFloat(kWidth, 0.0f);
  isShining = false;
}

void ShiningItem::OnDisabled() {
  // The latch must be released here too: a sequence cut short never reaches its own release, and
  // OnFrame would start no further shine.
  isShining = false;
  SetFloat(kWidth, 0.0f);
}

void ShiningItem::SetFloat(std::string_view property, float value) {
  if (engine::Image* image = sr.get()) image->SetMaterialFloat(property, value);
}

float ShiningItem::GetFloat(std::string_view property) const {
  const engine::Image* image = sr.get();
  return image ? image->MaterialFloat(property) : 0.0f;
}
