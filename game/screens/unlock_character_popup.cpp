/*
 * Runs the base popup's creation first and wires the close button only if that did not request
 * destruction.
 */
#include "game/screens/unlock_character_popup.h"

#include "framework/ui/screen_helpers.h"

void UnlockCharacterPopup::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  WireButton(btnClose, *this, &UnlockCharacterPopup::Close, "close");
}
