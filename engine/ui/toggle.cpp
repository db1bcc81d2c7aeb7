/*
 * Changes to the state or the check graphic end in ShowCheck, so the two agree; only SetIsOn
 * notifies, and setting the current value through it does nothing.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  checkGraphic_ = graphic;
  ShowCheck();
}

void Toggle::ShowCheck() {
  if (Graphic* check = checkGraphic_.get()) check->SetEnabled(isOn_);
}

void Toggle::OnPointerClicked(const PointerEventData& /*event*/) {
  if (interactable()) SetIsOn(!isOn_);
}

}  // namespace engine
