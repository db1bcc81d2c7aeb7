/*
 * Steps from Before to AfterThrow to Off. Each frame hides the caption unless the level is really
 * running, then picks one from whether the player holds a bomb and whether an enemy aims. Throws
 * are inferred from state: a bomb held earlier and now gone, or an aim seen earlier and now ended.
 */
#include "game/screens/first_level_hint.h"

#include "engine/render/line_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/actors/curve_line.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/player_controller.h"
#include "game/actors/player_physical.h"
#include "game/data/data_manager.h"
#include "game/data/user_data.h"
#include "game/session/on_game_manager.h"

namespace {

// An enemy's red aiming line is on screen.
bool AnEnemyAims(const engine::Runtime& runtime) {
  for (const EnemyController* enemy : runtime.FindAll<EnemyController>()) {
    const CurveLine* curve = enemy->curveLine.get();
    const engine::LineRenderer* line = curve ? curve->GetLineRenderer() : nullptr;
    if (enemy->IsActiveAndEnabled() && line && line->positionCount() > 0) return true;
  }
  return false;
}

}  // namespace

void FirstLevelHint::OnFirstFrame() {
  UserData& user = DataManager::User();
  _step = user.CurrentLevel() == 0 && !user.FirstLevelHintShown() ? Step::Before : Step::Off;
  Show(nullptr);
}

void FirstLevelHint::OnFrame() {
  if (_step == Step::Off || !OnGameManager::Exists()) return;
  OnGameManager& manager = OnGameManager::Instance();
  const PlayerController* player = manager.GetPlayerController();
  const PlayerPhysical* physical = player ? player->GetPlayerPhysical() : nullptr;
  const bool running = runtime().clock().timeScale() > 0.0f && !manager.isWin && player && !player->isDeath &&
                       manager.game_State != GAME_STATE::GAME_OVER && manager.game_State != GAME_STATE::GAME_COMPLETE;
  if (!running || !physical) {
    // Behind the loadout popup, paused, or over: no caption, the lesson waits.
    Show(nullptr);
    // A pause keeps the step, so the caption returns afterwards; a win or a death ends the hint
    // without storing it as shown.
    if (manager.isWin || (player && player->isDeath)) _step = Step::Off;
    return;
  }
  const bool holding = physical->isHoldBomb;
  if (_step == Step::Before) {
    if (_wasHolding && !holding) {
      // The first throw: the lesson is learnt.
      DataManager::User().SetFirstLevelHintShown(true);
      // This path alone does not return: the same frame goes on to the dodge part below.
      _step = Step::AfterThrow;
      _afterThrow = 0.0f;
    } else {
      _wasHolding = holding;
      Show(holding ? aimCaption : AnEnemyAims(runtime()) ? dodgeCaption : walkCaption);
      return;
    }
  }
  _afterThrow += runtime().clock().deltaTime();
  const bool aims = AnEnemyAims(runtime());
  // Over once an aim seen after the throw has ended in a throw, or in time.
  if ((_enemyAimed && !aims) || _afterThrow >= dodgeSecondsAfterThrow) {
    _step = Step::Off;
    Show(nullptr);
    return;
  }
  _enemyAimed = _enemyAimed || aims;
  Show(aims ? dodgeCaption : nullptr);
}

void FirstLevelHint::Show(const char* textId) {
  engine::Text* label = caption.get();
  if (!label) return;
  // Show runs nearly every frame, so text and visibility are touched only when they change.
  if (textId && label->textId() != textId) label->SetTextId(textId);
  engine::SceneObject& shown = label->sceneObject();
  if (shown.activeSelf() != (textId != nullptr)) shown.SetActive(textId != nullptr);
}
