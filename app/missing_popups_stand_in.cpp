#include "app/missing_popups_stand_in.h"

#include "engine/runtime/runtime.h"
#include "framework/ui/popup_names.h"
#include "game/screens/top_ui.h"
#include "game/session/on_game_manager.h"

namespace app {

void MissingPopupsStandIn::OnFrame() {
  if (!OnGameManager::Exists()) return;
  OnGameManager& session = OnGameManager::Instance();
  // The preparation ends frozen behind the loadout popup; with none open,
  // take its free start.
  if (&session != started_.get() && session.isLoaded && session.IsPreparing() &&
      runtime().clock().timeScale() == 0.0f && !runtime().FindObject(POPUP_NAME::BuyItem)) {
    started_ = &session;
    session.typeBombPlayer = TypeBomb::Normal;
    session.amountBombPlayer = 1;
    session.SetPositionBomb();
    runtime().clock().SetTimeScale(1.0f);
    session.ShowTextLevel();
    if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, true);
  }
}

}  // namespace app
