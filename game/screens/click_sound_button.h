#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/button.h"

// A button that answers a tap with the click sound and nothing else: the coin
// shown over a finished level takes taps without doing anything with them.
class ClickSoundButton : public engine::ScriptComponent {
 public:
  engine::Ref<engine::Button> button;

  void OnButtonClicked();

 protected:
  void OnCreated() override;
};
