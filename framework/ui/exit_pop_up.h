#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_ui.h"

namespace ZKSDK::UI {

// "Do you want to quit?": yes asks the application to quit, no closes.
class ExitPopUp : public PopupUI<ExitPopUp> {
 public:
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;

  // Raises the engine's quit request, which the application's loop honours.
  void OnButtonYesClick();
  void OnButtonNoClick() { Close(); }

 protected:
  void OnCreated() override;
};

}  // namespace ZKSDK::UI
