#pragma once

#include <cstdint>

#include "app/bot_finger.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class OnGameManager;

namespace app {

class LevelRecorder;

// Pauses a level now and then as a player does: at a moment drawn when the
// level starts (in one level of three), while the player's hands are free
// (no bomb held, so no throw is left hanging), it presses the top bar's
// pause button, waits a moment on the pause popup and presses its RESUME.
// The recorder counts the pause on the level. Its choices are its own draw
// from `seed`.
class PausePresser : public engine::ScriptComponent {
 public:
  PausePresser(LevelRecorder& recorder, std::uint64_t seed);

 protected:
  void OnFrame() override;

 private:
  enum class Step { Idle, Planned, Paused, Resuming };

  [[nodiscard]] bool Press(const char* name);
  bool OneIn(int n) { return random_.Below(n) == 0; }

  engine::Ref<LevelRecorder> recorder_;
  engine::Random random_;
  // The level the plan is for.
  engine::Ref<OnGameManager> session_;
  Step step_ = Step::Idle;
  double pauseAt_ = 0.0;   // level seconds
  double resumeAt_ = 0.0;  // unscaled seconds
  double pausedAt_ = 0.0;  // unscaled seconds
  BotFinger finger_;
};

}  // namespace app
