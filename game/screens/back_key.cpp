#include "game/screens/back_key.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/exit_pop_up.h"
#include "framework/ui/popup_base.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/ui_helper.h"
#include "game/screens/home_panel.h"
#include "game/screens/loading_panel.h"
#include "game/screens/overlay_ui.h"
#include "game/screens/top_ui.h"

namespace {

// Something over the screens takes every touch; the back key reaches nothing
// under it either.
bool ScreensCovered() {
  // (A change still running behind a scene that has uncovered itself is no cover.)
  if (LoadingPanel::Exists() && LoadingPanel::Instance().IsShown()) return true;
  if (AdsManager::Exists() && AdsManager::Instance().IsShowingAds()) return true;
  return OverlayUI::Exists() && OverlayUI::Instance().IsShown();
}

}  // namespace

void BackKey::OnFrame() {
  // Pressed this frame: key repeat, which holds the key down, is no press.
  if (engine::Input::Of(runtime()).KeyPressedThisFrame(engine::Key::Escape)) Back();
}

void BackKey::Back() {
  if (ScreensCovered()) return;
  if (ZKSDK::UI::PopupBase* top = ZKSDK::UI::TopmostOpenPopup(runtime())) {
    top->OnBackKey();
    return;
  }
  if (HomePanel::Exists()) {
    // Not while the question is still on its way out: a second copy would
    // give up its part at once and leave its dimming over the screen.
    if (!ZKSDK::UI::ExitPopUp::instance()) ZKSDK::UI::UIHelper::ShowPopUp(CONFIG_POPUP::EXITPOPUP);
    return;
  }
  if (!TopUI::Exists()) return;
  engine::Button* pause = TopUI::Instance().btnPause.get();
  if (pause && pause->IsActiveAndEnabled() && pause->interactable()) pause->onClick.Invoke();
}
