#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class OnGameManager;

namespace app {

// Keeps the score of a run, level by level, and moves nothing: it reads the
// game's state and the stored balance, and whoever plays (the bot and its
// pressers) writes what it did into the level being recorded. A level starts
// when its scene has been prepared and the loading screen is gone with time
// running, and ends when its session is won or lost. Its record is closed at
// the first scene change after that end, once the level-end popups have paid
// what they pay (the next level, a retry, or home), and reported then. After
// the last of `levels` levels the run is over. Lives on an object that
// survives scene loads.
class LevelRecorder : public engine::ScriptComponent {
 public:
  struct LevelResult {
    int number = 0;    // 1-based attempt number in this run
    int index = 0;     // level index in the cycle
    std::string kind;  // KindName(index)
    bool won = false;
    double seconds = 0;  // game time from the start to the level's end
    int throws = 0;      // filled by whoever plays
    int hits = 0;        // health steps taken from enemies and the boss
    std::string start;   // the loadout start it was played with, filled by whoever plays
    int damage = 0;      // health steps the player lost
    int pauses = 0;      // times the level was paused and resumed
    // The level-end reward as the player took it: "next" or "video" (filled
    // by whoever answered the popups), or empty for none.
    std::string rewardTaken;
    int reward = 0;     // currency the win popup paid
    bool spun = false;  // the lucky wheel was turned after it
    int spinCoins = 0;  // currency the wheel paid (0 when it gave a skin)
    int coins = 0;      // the stored balance when the record closed
    // What the shop visit before the level bought or tried, or empty.
    std::string shop;
  };

  LevelRecorder(int levels, std::function<void(const LevelResult&)> onLevel, std::function<void()> onDone);

  // A level is running: the player may act.
  bool playing() const { return phase_ == Phase::Playing; }
  // A level has ended and its popups are still being answered.
  bool settling() const { return phase_ == Phase::Settling; }
  bool done() const { return phase_ == Phase::Done; }
  // Game time since the current level started.
  double levelSeconds() const;
  // The level being played or settled, for its player to count on.
  LevelResult& current() { return current_; }
  const std::vector<LevelResult>& results() const { return results_; }
  // The stored balance now.
  static int Balance();
  // How the records name the kind of level index `index`: "enemy", "mini
  // boss" or "boss".
  static const char* KindName(int index);
  // A shop visit's outcome, for the next level to start.
  void NoteShopVisit(std::string what) { pendingShop_ = std::move(what); }
  // The wheel is about to turn: what it pays from here on is its own.
  void NoteSpin();
  // Ends the run early (the player is stuck): no more levels.
  void Stop(const std::string& why);

 protected:
  void OnFrame() override;

 private:
  enum class Phase { Waiting, Playing, Settling, Done };

  void Begin(OnGameManager& session);
  void Close();
  void Finish();

  int levels_;
  std::function<void(const LevelResult&)> onLevel_;
  std::function<void()> onDone_;
  Phase phase_ = Phase::Waiting;
  // The session of the level being played, or of the last one played: a
  // level is counted once, however long its scene stays.
  engine::Ref<OnGameManager> session_;
  double levelStart_ = 0.0;
  double settleStart_ = 0.0;
  int balanceAtEnd_ = 0;
  int balanceAtSpin_ = 0;
  std::string pendingShop_;
  LevelResult current_;
  std::vector<LevelResult> results_;
};

}  // namespace app
