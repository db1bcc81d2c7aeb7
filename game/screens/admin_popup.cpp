/*
 * Wires the close button at creation and, before each showing, decides from the stored admin flag
 * whether the login panel appears.
 */
#include "game/screens/admin_popup.h"

#include "engine/scene/scene_object.h"
#include "framework/ui/screen_helpers.h"
#include "game/data/data_manager.h"

void AdminPopup::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  WireButton(btnClose, *this, &AdminPopup::Close, "close");
}

void AdminPopup::WillShowContent() { SetShown(loginContent, !DataManager::Global().IsAdmin()); }
