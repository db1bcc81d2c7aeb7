#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/scene/script_component.h"

namespace app {

// Leads the run from the start scene into levels and from each level to the
// next, standing in for the screens that do it in the finished game: once the
// remote configuration has loaded it loads the game scene and prepares the
// level there (as the loading panel would), takes the loadout popup's free
// start (one normal bomb, time running, the level title shown), and when the
// level is won or lost loads the game scene again for the next one (as the
// level-end popups would). Lives on an object that survives scene loads.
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
  enum class Phase { WaitConfig, LoadScene, WaitScene, Preparing, Playing, Done };

  void Finish();

  int levels_;
  std::function<void(const LevelResult&)> onLevel_;
  std::function<void()> onDone_;
  Phase phase_ = Phase::WaitConfig;
  engine::SceneLoad load_;
  // Frames since the new scene was activated: its objects get their first
  // frame before the level is prepared.
  int framesInScene_ = 0;
  double levelStart_ = 0.0;
  LevelResult current_;
  std::vector<LevelResult> results_;
};

}  // namespace app
