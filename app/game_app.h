#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/scripted_input.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "platform/settings/deployment_settings.h"

namespace engine {
class Runtime;
}
namespace platform {
class SdlInput;
}

namespace app {
class LevelRecorder;
class ScratchFolder;
namespace replay {
class KeptLevels;
class ReplayFileSink;
class ReplayMemorySink;
class ReplayPlayback;
class ReplayRecorder;
class ReplayedRemoteConfig;
struct Replay;
struct ScreenRecord;
}  // namespace replay
}  // namespace app

namespace app {

// The program: resolves folders and settings, builds the runtime with the game
// content, and runs it headless, in a window, or off-screen for a screenshot;
// or plays a recorded run back (--replay), in a window or headless.
//
// Every mode starts the game in BeginPlay and moves it on in Step: what a run
// shows (its first scene) and who plays it (a bot injecting input before each
// frame) go there, one line each, and hold for all three modes. A playback
// builds its runtime the same way from what the recording started with, and
// plays the recorded frames through the same BeginPlay.
class GameApp {
 public:
  explicit GameApp(CommandLine commandLine);
  ~GameApp();

  // Runs to the end and returns the process exit code.
  int Run();

 private:
  [[nodiscard]] bool Prepare(int& exitCode);
  // A playback's start: the recording read and checked, the run's choices
  // taken from it.
  [[nodiscard]] bool PrepareReplay(int& exitCode);
  // The runtime, from what Prepare settled; a playback rebuilds it to step
  // back.
  void BuildRuntime();
  // --record, --replays and a window's F8: checked before the run starts.
  [[nodiscard]] bool PrepareRecording(int& exitCode);
  // The stored level (--level), then the first scene.
  void BeginPlay();
  // One frame of the game.
  void Step(double frameSeconds);
  // Makes the runtime's screen the game area: the UI lays out on it.
  void UseScreen(int width, int height);
  int RunHeadless();
  int RunWindow();
  int RunScreenshot();
  int RunReplayHeadless();
  int RunReplayWindow();
  // Whether the run should end after `frames` frames and `elapsed` real
  // seconds, or because a signal or the game asked it to.
  bool Finished(long long frames, double elapsed) const;
  bool QuitRequested() const;
  // The recorder that follows the levels from the start scene on, and with
  // --autoplay the bot and its pressers that play them, each level reported
  // on stdout once its end popups have paid.
  void StartLevels();
  void PrintSummary() const;
  // Ends the recording; false (said on stderr) when its file could not be
  // written.
  [[nodiscard]] bool FinishRecording();
  // F8: the run so far into the data folder's replays/; returns where.
  std::string SaveRunSoFar();
  // A playback from its first frame, on a fresh runtime.
  void StartPlayback(platform::SdlInput& input);
  // The playback's verdict on stdout or stderr, and its exit code.
  int ReportPlayback() const;

  CommandLine commandLine_;
  engine::ConsoleSink console_;
  // Held from before the preference file opens until after it has closed.
  std::optional<DataFolderLock> folderLock_;
  platform::DeploymentSettings settings_;
  std::string dataDir_;
  std::unique_ptr<engine::Runtime> runtime_;
  // The run's seed: the runtime's draws, and the bot's choices apart from them.
  std::uint64_t seed_ = 0;
  ScriptedInput script_;
  // Owned by its scene object, which outlives every scene, but not the runtime.
  engine::Ref<LevelRecorder> levels_;
  bool levelsDone_ = false;

  // Recording (every run that asks, and every window run, for F8).
  std::unique_ptr<replay::ReplayRecorder> recorder_;
  std::unique_ptr<replay::ReplayFileSink> recordFile_;
  std::unique_ptr<replay::ReplayMemorySink> memory_;
  std::unique_ptr<replay::KeptLevels> keptLevels_;

  // Playback.
  std::unique_ptr<replay::Replay> replay_;
  std::unique_ptr<ScratchFolder> scratch_;
  replay::ReplayedRemoteConfig* replayedService_ = nullptr;  // owned by the runtime
  std::unique_ptr<replay::ReplayPlayback> playback_;
  // Level lines are printed from this frame on (a kept level's), and only
  // for levels past the last one printed (a step back plays them again).
  std::uint64_t watchFrom_ = 0;
  int printedLevels_ = 0;
};

}  // namespace app
