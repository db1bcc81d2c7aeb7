/*
 * Connects the quit popup's buttons once the base has accepted it, and turns a yes into a quit
 * request while leaving the popup open.
 */
#include "framework/ui/exit_pop_up.h"

#include "engine/core/log.h"
#include "engine/runtime/quit_request.h"

namespace ZKSDK::UI {

void ExitPopUp::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  // The listeners hold a Ref instead of this, so a click after the popup is gone does nothing.
  const engine::Ref<ExitPopUp> self(this);
  if (engine::Button* yes = yesButton.get()) {
    yes->onClick.AddListener([self] {
      if (ExitPopUp* popup = self.get()) popup->OnButtonYesClick();
    });
  }
  if (engine::Button* no = noButton.get()) {
    no->onClick.AddListener([self] {
      if (ExitPopUp* popup = self.get()) popup->OnButtonNoClick();
    });
  }
}

void ExitPopUp::OnButtonYesClick() {
  engine::log::Info("ExitPopUp: quitting the application");
  engine::RunScoped<engine::QuitRequest>(runtime()).requested = true;
}

}  // namespace ZKSDK::UI
