#include "app/level_end_presser.h"

#include "app/level_recorder.h"
#include "content/names/level_end_names.h"
#include "engine/runtime/runtime.h"
#include "game/screens/game_lose_popup.h"
#include "game/screens/game_win_popup.h"
#include "game/screens/lucky_spin_popup.h"

namespace app {

namespace {

namespace names = content::names;

// How often the bot goes for the video rather than the plain reward, and
// for home rather than another try.
constexpr int kClaimOneIn = 4;
constexpr int kHomeOneIn = 4;
// A claim video that has paid nothing by then was not watched: Next instead.
constexpr double kClaimPatienceSeconds = 12.0;
constexpr double kPressAgainSeconds = 1.0;

}  // namespace

LevelEndPresser::LevelEndPresser(LevelRecorder& recorder, std::uint64_t seed) : recorder_(recorder), choices_(seed) {}

void LevelEndPresser::OnFrame() {
  if (ScreensCovered(runtime())) return;
  if (GameWinPopup* win = GameWinPopup::instance()) AnswerWin(*win);
  if (GameLosePopup* lose = GameLosePopup::instance()) AnswerLose(*lose);
  if (LuckySpinPopup* spin = LuckySpinPopup::instance()) AnswerSpin(*spin);
}

void LevelEndPresser::AnswerWin(GameWinPopup& popup) {
  if (!popup.isReady) return;
  if (&popup != win_.get()) {
    win_ = &popup;
    nextPressed_ = false;
    claimed_ = OneIn(kClaimOneIn);
    if (claimed_) {
      claimAt_ = runtime().clock().unscaledTime();
      if (!Press(names::win::kClaimByVideo)) {
        claimed_ = false;
      } else if (LevelRecorder* recorder = recorder_.get()) {
        recorder->current().rewardTaken = "video";
      }
      return;
    }
  }
  if (nextPressed_) return;
  if (claimed_ && runtime().clock().unscaledTime() - claimAt_ < kClaimPatienceSeconds) return;
  // After a claim that paid, the popup is leaving and refuses Next.
  nextPressed_ = Press(names::win::kNext);
  if (nextPressed_ && recorder_) recorder_->current().rewardTaken = "next";
}

void LevelEndPresser::AnswerLose(GameLosePopup& popup) {
  if (!popup.isReady || &popup == lose_.get()) return;
  if (Press(OneIn(kHomeOneIn) ? names::lose::kNoThanks : names::lose::kRetry)) lose_ = &popup;
}

void LevelEndPresser::AnswerSpin(LuckySpinPopup& popup) {
  // A player waits for the wheel to have grown into place (a press on a
  // growing popup lands beside the button once it has grown further); a
  // press that still did not turn it is made again a moment later.
  const engine::SceneObject* window = popup.window.get();
  if (popup.oneTime || !window || window->transform().localScale().x < 1.0f) return;
  const double now = runtime().clock().unscaledTime();
  if (&popup == spin_.get() && now - spinPressedAt_ < kPressAgainSeconds) return;
  if (recorder_) recorder_->NoteSpin();
  if (Press(names::lucky_spin::kTurn)) {
    spin_ = &popup;
    spinPressedAt_ = now;
  }
}

bool LevelEndPresser::Press(const char* name) { return finger_.Press(runtime(), name); }

}  // namespace app
