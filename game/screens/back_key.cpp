#include "game/screens/back_key.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "framework/ui/exit_pop_up.h"
#include "framework/ui/popup_base.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/ui_helper.h"
#include "game/screens/home_panel.h"
#include "game/screens/pause_popup.h"
#include "game/screens/screens_covered.h"
#include "game/screens/top_ui.h"

void BackKey::OnFrame() {
  // Pressed this frame: key repeat, which holds the key down, is no press.
  const engine::Input& input = engine::Input::Of(runtime());
  if (input.KeyPressedThisFrame(engine::Key::Escape)) Back();
  if (input.KeyPressedThisFrame(engine::Key::Pause)) Pause();
}

void BackKey::Pause() {
  if (ScreensCovered()) return;
  if (ZKSDK::UI::PopupBase* top = ZKSDK::UI::TopmostOpenPopup(runtime())) {
    // Resumes as the back key does, and only there.
    if (dynamic_cast<PausePopup*>(top)) top->OnBackKey();
    return;
  }
  PressPause();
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
  PressPause();
}

void BackKey::PressPause() {
  if (!TopUI::Exists()) return;
  engine::Button* pause = TopUI::Instance().btnPause.get();
  if (pause && pause->IsActiveAndEnabled() && pause->interactable()) pause->onClick.Invoke();
}
