#pragma once

#include <memory>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "platform/settings/deployment_settings.h"

namespace engine {
class Runtime;
}

namespace app {

// The program: resolves folders and settings, builds the runtime with the game
// content, and runs it headless or in a window.
class GameApp {
 public:
  explicit GameApp(CommandLine commandLine);
  ~GameApp();

  // Runs to the end and returns the process exit code.
  int Run();

 private:
  bool Prepare(int& exitCode);
  int RunHeadless();
  int RunWindow();
  // Whether the run should end after `frames` frames and `elapsed` real seconds.
  bool Finished(long long frames, double elapsed) const;

  CommandLine commandLine_;
  engine::ConsoleSink console_;
  platform::DeploymentSettings settings_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace app
