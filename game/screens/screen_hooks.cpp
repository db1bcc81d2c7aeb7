/*
 * Fills one runtime's hook tables with lambdas that look their screen up when they run, so
 * installing them needs no screen to exist yet.
 */
#include "game/screens/screen_hooks.h"

#include <string>

#include "framework/game_hooks.h"
#include "game/screens/message_popup.h"
#include "game/screens/overlay_ui.h"
#include "game/screens/scene_changes.h"
#include "game/services/service_hooks.h"

void InstallScreenHooks(engine::Runtime& runtime) {
  ZKSDK::GameHooks& hooks = ZKSDK::GameHooks::Of(runtime);
  hooks.setMessage = [](const std::string& msg, bool showCloseButton) {
    // With no popup instance the message is dropped.
    if (MessagePopup* popup = MessagePopup::instance()) popup->Set(msg, showCloseButton);
  };
  hooks.showOverlay = [] { OverlayUI::Instance().ShowOverlay("", false); };
  hooks.closeOverlay = [] { OverlayUI::Instance().OnBtnClose(); };

  ServiceHooks::Of(runtime).leaveStartScene = [] { scene_changes::LeaveStartScene(); };
}
