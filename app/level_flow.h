#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class OnGameManager;

namespace app {

// Follows the run from level to level and keeps the score of each: a level
// starts when its scene has been prepared and the loading screen is gone
// with time running, and ends when its session is won or lost. After the
// last of `levels` levels the run is over. It only watches; the screens move
// the game on. Lives on an object that survives scene loads.
class LevelFlow : public engine::ScriptComponent {
 public:
  struct LevelResult {
    int number = 0;      // 1-based attempt number in this run
    int index = 0;       // level index 0..9
    std::string kind;    // "enemy", "mini boss", "boss"
    bool won = false;
    double seconds = 0;  // game time from the start to the level's end
    int throws = 0;      // filled by whoever plays
    int hits = 0;        // health steps taken from enemies and the boss
    std::string start;   // the loadout start it was played with, filled by whoever plays
    int damage = 0;      // health steps the player lost
  };

  LevelFlow(int levels, std::function<void(const LevelResult&)> onLevel, std::function<void()> onDone);

  // A level is running: the player may act.
  bool playing() const { return phase_ == Phase::Playing; }
  bool done() const { return phase_ == Phase::Done; }
  // Game time since the current level started.
  double levelSeconds() const;
  // The level being played, for its player to count throws and hits on.
  LevelResult& current() { return current_; }
  const std::vector<LevelResult>& results() const { return results_; }
  // Ends the run early (the player is stuck): no more levels.
  void Stop(const std::string& why);

 protected:
  void OnFrame() override;

 private:
  enum class Phase { Waiting, Playing, Done };

  void Finish();

  int levels_;
  std::function<void(const LevelResult&)> onLevel_;
  std::function<void()> onDone_;
  Phase phase_ = Phase::Waiting;
  // The session of the level being played, or of the last one played: a
  // level is counted once, however long its scene stays.
  engine::Ref<OnGameManager> session_;
  double levelStart_ = 0.0;
  LevelResult current_;
  std::vector<LevelResult> results_;
};

}  // namespace app
