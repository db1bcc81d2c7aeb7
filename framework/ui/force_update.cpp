/*
 * Wires the update prompt's buttons, reveals the close button on the first frame and hands the
 * store link to the system.
 */
#include "framework/ui/force_update.h"

#include <string>

#include "framework/game_hooks.h"
#include "framework/ui/screen_helpers.h"
#include "platform/url_opener/url_opener.h"

namespace ZKSDK::UI {

void ForceUpdate::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  WireButton(updateNowBtn, *this, &ForceUpdate::OnButtonUpdateClick, "update");
  WireButton(closePopUpBtn, *this, &ForceUpdate::OnButtonCloseClick, "close");
}

void ForceUpdate::OnFirstFrame() { SetShown(closePopUpBtn, true); }

void ForceUpdate::OnButtonUpdateClick() {
  // No store link configured: the game has said so once already.
  const std::string url = GameHooks::Of(runtime()).appUrl();
  // With an empty link the click does nothing; either way the popup stays open.
  if (!url.empty()) platform::UrlOpener::Of(runtime()).Open(url);
}

}  // namespace ZKSDK::UI
