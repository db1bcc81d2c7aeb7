/*
 * Hooks up the quit dialog's two buttons; yes only sets the engine's quit flag and leaves the
 * popup open.
 */
#include "framework/ui/exit_pop_up.h"

#include "engine/core/log.h"
#include "engine/runtime/quit_request.h"
#include "framework/ui/screen_helpers.h"

namespace ZKSDK::UI {

void ExitPopUp::OnCreated() {
  PopupUI::OnCreated();
  // A duplicate removes itself in the base call.
  if (destroyRequested()) return;
  WireButton(yesButton, *this, &ExitPopUp::OnButtonYesClick, "yes");
  WireButton(noButton, *this, &ExitPopUp::OnButtonNoClick, "no");
}

void ExitPopUp::OnButtonYesClick() {
  engine::log::Info("ExitPopUp: quitting the application");
  engine::RunScoped<engine::QuitRequest>(runtime()).requested = true;
}

}  // namespace ZKSDK::UI
