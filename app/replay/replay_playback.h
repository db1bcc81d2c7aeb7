#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/replay/replay_file.h"
#include "app/replay/state_digest.h"

namespace engine {
class Runtime;
}
namespace platform {
class SdlInput;
}

namespace app::replay {

class ReplayedRemoteConfig;

// Plays a recording into a runtime made from its start (the same seed,
// device, settings and preferences, and a ReplayedRemoteConfig), frame by
// frame: before each frame the inputs the recording holds for it, then the
// frame with its recorded length, then, where the recording took one, a
// state check compared with the recorded one. The first check that differs
// stops the playback.
//
//   ReplayPlayback playback(replay, runtime, {.input = &input, .service = &service, .screen = useScreen});
//   while (playback.Next()) {}
//   if (playback.divergence()) fail(*playback.divergence());
class ReplayPlayback {
 public:
  struct Hooks {
    // Window events go through the desktop controls, as they did.
    platform::SdlInput* input = nullptr;
    ReplayedRemoteConfig* service = nullptr;
    // The game's screen changes (the window was resized).
    std::function<void(const ScreenRecord&)> screen;
  };

  ReplayPlayback(const Replay& replay, engine::Runtime& runtime, Hooks hooks);

  // Plays the next frame; false when none is left or the run has diverged.
  bool Next();

  // Frames played so far, and in all.
  std::uint64_t frame() const { return frame_; }
  std::uint64_t frames() const { return replay_.frames.frames; }
  bool finished() const { return frame_ >= frames() || divergence_.has_value(); }
  // The length of the next frame.
  double NextFrameSeconds() const { return replay_.frames.SecondsOf(frame_); }
  int checksPassed() const { return checksPassed_; }
  // "frame 1234 (20.58 s of game time): player.health is 3, the recording has 4".
  const std::optional<std::string>& divergence() const { return divergence_; }

 private:
  void ApplyInputs();

  const Replay& replay_;
  engine::Runtime& runtime_;
  StateChecks checks_;
  Hooks hooks_;
  std::uint64_t frame_ = 0;
  std::size_t nextInput_ = 0;
  std::size_t nextCheck_ = 0;
  int checksPassed_ = 0;
  std::optional<std::string> divergence_;
};

}  // namespace app::replay
