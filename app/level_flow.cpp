/*
 * Polls the game session once a frame and turns its state into level results. Waiting becomes
 * Playing when a new, ready session appears, and goes back to Waiting when that session is won,
 * lost or gone. The number of stored results decides when the run is over, so that check comes on
 * a frame after the last level has been reported.
 */
#include "app/level_flow.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/data/data_manager.h"
#include "game/screens/loading_panel.h"
#include "game/session/level_index.h"
#include "game/session/on_game_manager.h"

namespace app {

namespace {

std::string KindOf(int index) {
  if (index == kBossLevelIndex) return "boss";
  if (index == kMiniBossLevelIndex) return "mini boss";
  return "enemy";
}

bool LoadingScreenUp() { return LoadingPanel::Exists() && LoadingPanel::Instance().IsShown(); }

}  // namespace

LevelFlow::LevelFlow(int levels, std::function<void(const LevelResult&)> onLevel, std::function<void()> onDone)
    : levels_(levels), onLevel_(std::move(onLevel)), onDone_(std::move(onDone)) {}

double LevelFlow::levelSeconds() const { return runtime().clock().time() - levelStart_; }

void LevelFlow::Stop(const std::string& why) {
  engine::log::Error("level flow: " + why);
  Finish();
}

void LevelFlow::Finish() {
  // Done is set before the callback, so OnFrame returns at once from then on.
  phase_ = Phase::Done;
  if (onDone_) onDone_();
}

void LevelFlow::OnFrame() {
  if (phase_ == Phase::Done) return;
  OnGameManager* session = OnGameManager::Exists() ? &OnGameManager::Instance() : nullptr;
  if (phase_ == Phase::Waiting) {
    if (static_cast<int>(results_.size()) >= levels_) {
      Finish();
      return;
    }
    // Prepared, uncovered and unfrozen: the loadout choice has been made.
    if (!session || session == session_.get() || !session->isLoaded || LoadingScreenUp() ||
        runtime().clock().timeScale() == 0.0f) {
      return;
    }
    session_ = session;
    current_ = {};
    current_.number = static_cast<int>(results_.size()) + 1;
    current_.index = LevelIndex(DataManager::User().CurrentLevel());
    current_.kind = KindOf(current_.index);
    levelStart_ = runtime().clock().time();
    phase_ = Phase::Playing;
    return;
  }
  // session_ is kept here, so the abandoned session cannot start again; the next one reuses the
  // attempt number, as results_ has not grown.
  if (!session || session != session_.get()) {
    // The level's scene went (home from the pause popup): not finished, not counted.
    phase_ = Phase::Waiting;
    return;
  }
  const GAME_STATE state = session->game_State;
  if (state != GAME_STATE::GAME_COMPLETE && state != GAME_STATE::GAME_OVER) return;
  current_.won = state == GAME_STATE::GAME_COMPLETE;
  current_.seconds = levelSeconds();
  // The result is copied before onLevel_ runs, so throws and hits must be counted on current() by
  // now.
  results_.push_back(current_);
  if (onLevel_) onLevel_(current_);
  phase_ = Phase::Waiting;
}

}  // namespace app
