#include "app/missing_popups_stand_in.h"

#include "engine/runtime/runtime.h"
#include "framework/ui/popup_names.h"
#include "game/screens/loading_panel.h"
#include "game/screens/scene_changes.h"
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
    return;
  }
  const GAME_STATE state = session.game_State;
  const bool ended = state == GAME_STATE::GAME_COMPLETE || state == GAME_STATE::GAME_OVER;
  if (ended && &session == started_.get() && &session != finished_.get()) {
    finished_ = &session;
    scene_changes::GotoGame();
  }
}

}  // namespace app
