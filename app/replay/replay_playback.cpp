/*
 * Feeds a recorded run back into a runtime, one frame per call of Next. Each call applies the
 * inputs stored for the frame, ticks the runtime with the recorded length, and compares the state
 * if a check was recorded there. Two cursors, nextInput_ and nextCheck_, only move forward
 * alongside frame_, so inputs and checks must be ordered by frame.
 */
#include "app/replay/replay_playback.h"

#include <cstdio>

#include "app/replay/record_codec.h"
#include "app/replay/replay_remote_config.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/sdl/sdl_input.h"

namespace app::replay {

// The replay and the runtime are held by reference and must outlive the playback.
ReplayPlayback::ReplayPlayback(const Replay& replay, engine::Runtime& runtime, Hooks hooks)
    : replay_(replay), runtime_(runtime), checks_(runtime), hooks_(std::move(hooks)) {}

void ReplayPlayback::ApplyInputs() {
  // The window loop handled its events, then let held steering keys steer
  // (Refresh), then the focus and the screen, then the script, in that order.
  bool refreshed = false;
  // Runs the refresh at most once a frame: ahead of the first input that is not a window event, or
  // after the loop if there was none.
  auto refresh = [&] {
    if (!refreshed && hooks_.input) hooks_.input->Refresh();
    refreshed = true;
  };
  const auto& inputs = replay_.frames.inputs;
  for (; nextInput_ < inputs.size() && inputs[nextInput_].frame == frame_; ++nextInput_) {
    const FrameInput& input = inputs[nextInput_].input;
    if (const auto* event = std::get_if<platform::DesktopEvent>(&input)) {
      if (hooks_.input) hooks_.input->Apply(*event);
      continue;
    }
    refresh();
    if (const auto* focus = std::get_if<FocusChange>(&input)) {
      // Held input is released before the runtime is paused.
      if (!focus->focused && hooks_.input) hooks_.input->ReleaseAll();
      runtime_.SetAppPaused(!focus->focused);
    } else if (const auto* screen = std::get_if<ScreenRecord>(&input)) {
      if (hooks_.screen) hooks_.screen(*screen);
    } else if (const auto* step = std::get_if<ScriptedStep>(&input)) {
      TakeScriptedStep(runtime_, *step);
    } else if (const auto* answer = std::get_if<ServiceAnswer>(&input)) {
      if (hooks_.service) hooks_.service->Answer(*answer);
    }
  }
  refresh();
}

bool ReplayPlayback::Next() {
  if (finished()) return false;
  ApplyInputs();
  runtime_.Tick(NextFrameSeconds());
  // From here frame_ counts the frames played while `played` is the zero-based index: after the
  // 60th frame they are 60 and 59, and a check for frame 59 is due.
  const std::uint64_t played = frame_++;
  if (nextCheck_ < replay_.digests.size() && replay_.digests[nextCheck_].frame == played) {
    const StateDigest& recorded = replay_.digests[nextCheck_++];
    if (const auto difference = FirstDifference(recorded, checks_.Take(played))) {
      char time[32];
      std::snprintf(time, sizeof time, "%.2f", recorded.gameTime);
      divergence_ = engine::Str("frame ", played, " (", time, " s of game time): ", *difference);
      return false;
    }
    ++checksPassed_;
  }
  // Already false after the last frame, though that frame was played; divergence() tells the two
  // endings apart.
  return !finished();
}

}  // namespace app::replay
