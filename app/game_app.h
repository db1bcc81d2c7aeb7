#pragma once

#include <cstdint>
#include <memory>

#include "app/command_line.h"
#include "app/scripted_input.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "platform/settings/deployment_settings.h"

namespace engine {
class Runtime;
}

namespace app {
class LevelRecorder;
}

namespace app {

// The program: resolves folders and settings, builds the runtime with the game
// content, and runs it headless, in a window, or off-screen for a screenshot.
//
// Every mode starts the game in BeginPlay and moves it on in Step: what a run
// shows (its first scene) and who plays it (a bot injecting input before each
// frame) go there, one line each, and hold for all three modes.
class GameApp {
 public:
  explicit GameApp(CommandLine commandLine);
  ~GameApp();

  // Runs to the end and returns the process exit code.
  int Run();

 private:
  [[nodiscard]] bool Prepare(int& exitCode);
  // The stored level (--level), then the first scene.
  void BeginPlay();
  // One frame of the game.
  void Step(double frameSeconds);
  // Makes the runtime's screen the game area: the UI lays out on it.
  void UseScreen(int width, int height);
  int RunHeadless();
  int RunWindow();
  int RunScreenshot();
  // Whether the run should end after `frames` frames and `elapsed` real
  // seconds, or because a signal or the game asked it to.
  bool Finished(long long frames, double elapsed) const;
  bool QuitRequested() const;
  // The recorder that follows the levels from the start scene on, and with
  // --autoplay the bot and its pressers that play them, each level reported
  // on stdout once its end popups have paid.
  void StartLevels();
  void PrintSummary() const;

  CommandLine commandLine_;
  engine::ConsoleSink console_;
  platform::DeploymentSettings settings_;
  std::unique_ptr<engine::Runtime> runtime_;
  // The run's seed: the runtime's draws, and the bot's choices apart from them.
  std::uint64_t seed_ = 0;
  ScriptedInput script_;
  // Owned by its scene object, which outlives every scene, but not the runtime.
  engine::Ref<LevelRecorder> recorder_;
  bool levelsDone_ = false;
};

}  // namespace app
