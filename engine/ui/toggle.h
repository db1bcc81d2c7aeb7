#pragma once

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// An on/off switch: a click of an interactable toggle flips it. Its optional
// check graphic is enabled exactly while it is on.
//
//   toggle.onValueChanged.AddListener([](bool on) { ... });
class Toggle final : public Selectable {
 public:
  // Called with the new value after every change.
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // For showing a stored setting without reacting to it.
  void SetIsOnWithoutNotify(bool on);
  Graphic* checkGraphic() const { return checkGraphic_.get(); }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClicked(const PointerEventData& event) override;

 private:
  void ShowCheck();

  bool isOn_ = true;
  Ref<Graphic> checkGraphic_;
};

}  // namespace engine
