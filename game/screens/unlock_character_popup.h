#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_ui.h"

// A popup whose layout the popup base drives entirely ("UnlockCharacterPopup"):
// it shows, animates and closes (its one button is the close), and adds
// nothing of its own. Nothing in the game opens it; its template is there for
// whoever wants it.
class UnlockCharacterPopup : public ZKSDK::UI::PopupUI<UnlockCharacterPopup> {
 public:
  engine::Ref<engine::Button> btnClose;

 protected:
  void OnCreated() override;
};
