#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A push button: a click (press and release on it) of an interactable button
// calls its listeners. Give it a raycast target (an Image on the same object or
// a child) to be clickable.
//
//   button.onClick.AddListener([this] { Close(); });
class Button final : public Selectable {
 public:
  UiEvent<> onClick;

  void OnPointerClicked(const PointerEventData& event) override;
};

}  // namespace engine
