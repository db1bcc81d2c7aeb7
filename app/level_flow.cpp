/*
 * Leads the game through up to levels_ levels as a state machine that OnFrame moves on by at most
 * one phase a frame. After the wait for the configuration, LoadScene, WaitScene, Preparing and
 * Playing repeat for each level. The size of results_ serves as the count of finished levels,
 * which numbers the next one and ends the run at the limit. No case leaves Done.
 */
#include "app/level_flow.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/screens/top_ui.h"
#include "game/session/on_game_manager.h"

namespace app {

namespace {

constexpr const char* kGameScene = "Game";

std::string KindOf(int index) {
  if (index == 9) return "boss";
  if (index == 5) return "mini boss";
  return "enemy";
}

}  // namespace

LevelFlow::LevelFlow(int levels, std::function<void(const LevelResult&)> onLevel, std::function<void()> onDone)
    : levels_(levels), onLevel_(std::move(onLevel)), onDone_(std::move(onDone)) {}

double LevelFlow::levelSeconds() const { return runtime().clock().time() - levelStart_; }

// The level in progress is not added to results_, so a run stopped here has fewer results than
// levels played.
void LevelFlow::Stop(const std::string& why) {
  engine::log::Error("level flow: " + why);
  Finish();
}

void LevelFlow::Finish() {
  // The phase changes before the callback, which therefore already sees the flow as done.
  phase_ = Phase::Done;
  if (onDone_) onDone_();
}

void LevelFlow::OnFrame() {
  switch (phase_) {
    case Phase::WaitConfig:
      // The start scene's way out waits for the remote configuration.
      if (RemoteConfig::Exists() && RemoteConfig::Instance().IsLoaded()) phase_ = Phase::LoadScene;
      return;
    case Phase::LoadScene:
      // Tested before each load: after the last level this ends the run without loading the scene
      // again.
      if (static_cast<int>(results_.size()) >= levels_) {
        Finish();
        return;
      }
      load_ = runtime().scenes().LoadAsync(kGameScene);
      if (!load_.valid()) {
        Finish();
        return;
      }
      framesInScene_ = 0;
      phase_ = Phase::WaitScene;
      return;
    case Phase::WaitScene:
      // The counter moves only once the load is done, so the first such frame gives 1 and waits;
      // the second may go on if the manager exists.
      if (!load_.isDone() || ++framesInScene_ < 2 || !OnGameManager::Exists()) return;
      current_ = {};
      current_.number = static_cast<int>(results_.size()) + 1;
      // The index is the last digit of the stored level: 25 gives 5, a mini boss, and 19 gives 9,
      // a boss.
      current_.index = DataManager::User().CurrentLevel() % 10;
      current_.kind = KindOf(current_.index);
      OnGameManager::Instance().GamePrepare();
      phase_ = Phase::Preparing;
      return;
    case Phase::Preparing: {
      // The preparation holds time at 0 behind the loadout popup; its free
      // button places one normal bomb, lets time run, shows the level title
      // and leaves the top bar's pause button.
      OnGameManager& manager = OnGameManager::Instance();
      // Waits until the manager has loaded and time is held at 0; going on earlier could let the
      // preparation stop time again after it is released below.
      if (!manager.isLoaded || runtime().clock().timeScale() != 0.0f) return;
      manager.typeBombPlayer = TypeBomb::Normal;
      manager.amountBombPlayer = 1;
      manager.SetPositionBomb();
      runtime().clock().SetTimeScale(1.0f);
      manager.ShowTextLevel();
      if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, true);
      // Level time counts from here, so the preparation is left out.
      levelStart_ = runtime().clock().time();
      phase_ = Phase::Playing;
      return;
    }
    case Phase::Playing: {
      if (!OnGameManager::Exists()) return;
      const GAME_STATE state = OnGameManager::Instance().game_State;
      if (state != GAME_STATE::GAME_COMPLETE && state != GAME_STATE::GAME_OVER) return;
      current_.won = state == GAME_STATE::GAME_COMPLETE;
      current_.seconds = levelSeconds();
      // The outcome and time must be set before this line, which stores a copy.
      results_.push_back(current_);
      if (onLevel_) onLevel_(current_);
      phase_ = Phase::LoadScene;
      return;
    }
    case Phase::Done: return;
  }
}

}  // namespace app
