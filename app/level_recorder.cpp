/*
 * Follows sessions frame by frame and records each finished level together with the coins its
 * popups paid. A level passes from Waiting to Playing to Settling, where its result is held back
 * until the scene changes, and then to Waiting again. The balance is noted at the level's end and
 * at the wheel's first turn, and Close splits the gain from those two readings.
 */
#include "app/level_recorder.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/screens/loading_panel.h"
#include "game/session/on_game_manager.h"

namespace app {

namespace {

// Popups that have not led anywhere after this long (unscaled) are stuck.
constexpr double kSettleLimitSeconds = 120.0;

bool LoadingScreenUp() { return LoadingPanel::Exists() && LoadingPanel::Instance().IsShown(); }
bool ChangingScene() { return LoadingPanel::Exists() && LoadingPanel::Instance().IsChangingScene(); }

}  // namespace

LevelRecorder::LevelRecorder(int levels, std::function<void(const LevelResult&)> onLevel, std::function<void()> onDone)
    : levels_(levels), onLevel_(std::move(onLevel)), onDone_(std::move(onDone)) {}

double LevelRecorder::levelSeconds() const { return runtime().clock().time() - levelStart_; }

int LevelRecorder::Balance() { return DataManager::Exists() ? DataManager::User().Currency() : 0; }

// The level-end presser calls this before every try at the wheel, so the first call in Settling
// fixes the balance and repeats leave it alone.
void LevelRecorder::NoteSpin() {
  if (phase_ != Phase::Settling || current_.spun) return;
  current_.spun = true;
  balanceAtSpin_ = Balance();
}

void LevelRecorder::Stop(const std::string& why) {
  engine::log::Error("level recorder: " + why);
  Finish();
}

const char* LevelRecorder::KindName(int index) {
  switch (KindOfLevel(index)) {
    case LevelKind::Boss: return "boss";
    case LevelKind::MiniBoss: return "mini boss";
    case LevelKind::Enemy: break;
  }
  return "enemy";
}

void LevelRecorder::Finish() {
  phase_ = Phase::Done;
  if (onDone_) onDone_();
}

void LevelRecorder::Begin(OnGameManager& session) {
  session_ = &session;
  current_ = {};
  current_.number = static_cast<int>(results_.size()) + 1;
  current_.index = LevelIndex(DataManager::User().CurrentLevel());
  current_.kind = KindName(current_.index);
  // Shop news gathered before the level is handed to its record, then cleared so that the next
  // level does not report it again.
  current_.shop = std::move(pendingShop_);
  pendingShop_.clear();
  levelStart_ = runtime().clock().time();
  phase_ = Phase::Playing;
}

void LevelRecorder::Close() {
  // Whatever the balance gained since the end came from the popups: the win
  // popup's reward up to the wheel's turn, the wheel's after it.
  const int balance = Balance();
  // With 100 coins at the end, 150 at the spin and 180 now, reward is 50 and spinCoins 30. Without
  // a spin the whole 80 is reward and spinCoins is 0.
  const int spinFrom = current_.spun ? balanceAtSpin_ : balance;
  current_.reward = spinFrom - balanceAtEnd_;
  current_.spinCoins = balance - spinFrom;
  current_.coins = balance;
  results_.push_back(current_);
  if (onLevel_) onLevel_(current_);
  phase_ = Phase::Waiting;
}

void LevelRecorder::OnFrame() {
  if (phase_ == Phase::Done) return;
  OnGameManager* session = OnGameManager::Exists() ? &OnGameManager::Instance() : nullptr;
  switch (phase_) {
    case Phase::Waiting:
      if (static_cast<int>(results_.size()) >= levels_) {
        Finish();
        return;
      }
      // Prepared, uncovered and unfrozen: the loadout choice has been made.
      if (session && session != session_.get() && session->isLoaded && !LoadingScreenUp() &&
          runtime().clock().timeScale() != 0.0f) {
        Begin(*session);
      }
      return;
    case Phase::Playing: {
      if (!session || session != session_.get()) {
        // The level's scene went (home from the pause popup): not finished, not counted.
        phase_ = Phase::Waiting;
        return;
      }
      const GAME_STATE state = session->game_State;
      if (state != GAME_STATE::GAME_COMPLETE && state != GAME_STATE::GAME_OVER) return;
      current_.won = state == GAME_STATE::GAME_COMPLETE;
      current_.seconds = levelSeconds();
      // Read on the frame the end is seen, as the base from which Close measures the popups' pay.
      balanceAtEnd_ = Balance();
      // Unscaled time keeps the limit running even while the game's time scale is 0.
      settleStart_ = runtime().clock().unscaledTime();
      phase_ = Phase::Settling;
      return;
    }
    case Phase::Settling:
      // The start of a scene change is enough to close the record; a vanished or replaced session
      // closes it too, so a finished level still counts.
      if (ChangingScene() || !session || session != session_.get()) {
        Close();
      } else if (runtime().clock().unscaledTime() - settleStart_ > kSettleLimitSeconds) {
        // This ends the run without Close, so the stuck level is neither stored in results_ nor
        // passed to onLevel_.
        Stop(engine::Str("the popups after level ", current_.number, " led nowhere for ", kSettleLimitSeconds, " s"));
      }
      return;
    case Phase::Done: return;
  }
}

}  // namespace app
