#pragma once

#include <cstdint>

#include "app/bot_finger.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class GameLosePopup;
class GameWinPopup;
class LuckySpinPopup;

namespace app {

class LevelRecorder;

// Answers the level-end popups as a player does, through their real buttons:
// on a won level Next, or now and then the claim video (and Next after all
// if that video pays nothing); the wheel's spin button when the lucky spin is
// offered; on a lost level Retry, or now and then No thanks (the home
// screen's presser takes it from there). It presses once a popup's buttons are in
// place and its interstitial is over, each button at most once per popup.
// The choices come from its own draw, seeded with the run's seed: the same
// seed plays the same run, and the game's own draws are left as they were.
//
// It tells the recorder which reward it took ("next" or "video") and when
// it turns the wheel, so the level's record can say what each paid.
class LevelEndPresser : public engine::ScriptComponent {
 public:
  LevelEndPresser(LevelRecorder& recorder, std::uint64_t seed);

 protected:
  void OnFrame() override;

 private:
  void AnswerWin(GameWinPopup& popup);
  void AnswerLose(GameLosePopup& popup);
  void AnswerSpin(LuckySpinPopup& popup);
  // Presses `name`; logs a refusal once per kind in a row.
  [[nodiscard]] bool Press(const char* name);
  // One in `n`.
  bool OneIn(int n) { return choices_.Below(n) == 0; }

  engine::Ref<LevelRecorder> recorder_;
  engine::Random choices_;
  // The popups already answered (or being answered), so each is answered once.
  engine::Ref<GameWinPopup> win_;
  engine::Ref<GameLosePopup> lose_;
  engine::Ref<LuckySpinPopup> spin_;
  bool claimed_ = false;
  bool nextPressed_ = false;
  double claimAt_ = 0.0;
  double spinPressedAt_ = 0.0;
  BotFinger finger_;
};

}  // namespace app
