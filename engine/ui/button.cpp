/*
 * Passes clicks on to the onClick listeners while the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClicked(const PointerEventData& /*event*/) {
  if (interactable()) onClick.Invoke();
}

}  // namespace engine
