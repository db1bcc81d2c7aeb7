#include "game/screens/scene_changes.h"

#include "game/screens/home_panel.h"
#include "game/screens/loading_panel.h"
#include "game/services/scene_name.h"
#include "game/session/on_game_manager.h"

namespace scene_changes {

// The actions look their panel up when they run: it is the new scene's, made
// after the change was asked for.
void GotoHome() {
  LoadingPanel::Instance().GotoScene(SCENE_NAME::Home, [] {
    if (HomePanel::Exists()) HomePanel::Instance().SetupHomePanel();
  });
}

void GotoGame() {
  LoadingPanel::Instance().GotoScene(SCENE_NAME::Game, [] {
    if (OnGameManager::Exists()) OnGameManager::Instance().GamePrepare();
  });
}

void LeaveStartScene() {
  if (LoadingPanel::Instance().IsChangingScene()) return;
  GotoHome();
}

}  // namespace scene_changes
