#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/replay/frame_ops.h"
#include "app/replay/replay_records.h"
#include "app/replay/state_digest.h"

namespace engine {
class Runtime;
}

namespace app::replay {

// Where a recording goes as it is made. The recorder hands each sink the
// start, then blocks: the operations of a run of frames and the state check
// taken after their last frame. A block always ends on a whole frame, so the
// blocks a sink has are a playable recording of the run so far.
class RecordingSink {
 public:
  virtual ~RecordingSink() = default;
  virtual void OnStart(const std::string& startRecord) = 0;
  virtual void OnBlock(const std::string& framesRecord, const StateDigest& digest, const std::string& digestRecord) = 0;
  // The run is over after `frames` frames.
  virtual void OnFinish(std::uint64_t /*frames*/) {}
};

// Records a run as it plays: its start, the inputs before each frame, each
// frame's length, and a state check every second of game time. It only
// watches: a recorded run plays exactly as it would unrecorded.
//
//   ReplayRecorder recorder(runtime);
//   recorder.AddSink(file);
//   recorder.Start(CaptureStart(runtime, ...));      // before the first scene
//   ...per frame: recorder.Input(e)...; runtime.Tick(dt); recorder.Frame(dt);
//   recorder.Finish();
class ReplayRecorder {
 public:
  explicit ReplayRecorder(engine::Runtime& runtime) : runtime_(runtime), checks_(runtime) {}
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Sinks added before Start get the whole recording.
  void AddSink(RecordingSink& sink) { sinks_.push_back(&sink); }
  void Start(const ReplayStart& start);

  // --- what happens before the next frame, in the order it happens
  // Typing into a password field is kept as one '*' per character: a replay
  // goes with bug reports, and a playback has no password to check it against.
  void Input(const platform::DesktopEvent& event);
  void Focus(bool focused) { ops_.Focus(focused); }
  void Screen(const ScreenRecord& screen) { ops_.Screen(screen); }
  // After the step was taken (so the field it typed into has the focus).
  void Script(const ScriptedStep& step);
  // An answer from outside, arriving in the frame being played.
  void Service(const ServiceAnswer& answer) { ops_.Service(answer.call, answer.answer); }

  // After each frame, with the seconds it was played with.
  void Frame(double seconds);
  // Ends the current block with a state check of the run as it is now (a
  // level's end, F8); nothing when no frame has passed since the last one.
  void Check();
  // The run is over.
  void Finish();

  std::uint64_t frames() const { return ops_.frames(); }

 private:
  engine::Runtime& runtime_;
  StateChecks checks_;
  std::vector<RecordingSink*> sinks_;
  OpWriter ops_;
  long long lastSecond_ = 0;
  std::uint64_t checkedFrames_ = 0;
  bool finished_ = false;
};

}  // namespace app::replay
