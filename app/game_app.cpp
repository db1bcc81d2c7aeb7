#include "app/game_app.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "app/data_folder.h"
#include "content/app_identity.h"
#include "content/deployment_defaults.h"
#include "content/scenes.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/runtime/runtime.h"
#include "platform/sdl/sdl_window.h"
#include "platform/settings/deployment.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;
// A long stall (a debugger break, a dragged window) is not replayed as a burst
// of physics steps: at most this much time is simulated per frame.
constexpr double kMaxFrameSeconds = 0.1;

volatile std::sig_atomic_t gStopRequested = 0;
void RequestStop(int) { gStopRequested = 1; }

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()) ^ std::random_device{}();
}

}  // namespace

GameApp::GameApp(CommandLine commandLine) : commandLine_(std::move(commandLine)) { engine::log::AddSink(&console_); }

GameApp::~GameApp() {
  runtime_.reset();
  engine::log::RemoveSink(&console_);
}

bool GameApp::Prepare(int& exitCode) {
  const std::string dataDir = commandLine_.dataDir.empty() ? DefaultDataFolder() : commandLine_.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (!std::filesystem::is_directory(dataDir, ec)) {
    std::fprintf(stderr, "pebblemoor: cannot use data folder '%s'\n", dataDir.c_str());
    exitCode = 1;
    return false;
  }

  const std::string configPath = commandLine_.configPath.empty() ? dataDir + "/settings.json" : commandLine_.configPath;
  platform::SettingsLoad load = platform::LoadDeploymentSettings(configPath, content::DefaultDeploymentSettings());
  if (!load.ok) {
    std::fprintf(stderr, "pebblemoor: %s\n", load.error.c_str());
    exitCode = 2;
    return false;
  }
  for (const std::string& key : load.unknownKeys) {
    engine::log::Warning(engine::Str("settings: unknown key '", key, "' in ", configPath, " is ignored"));
  }
  settings_ = std::move(load.settings);

  engine::RuntimeOptions options;
  options.device = engine::DeviceFacts::FromHost();
  options.device.appVersion = content::kAppVersion;
  options.device.packageId = content::kPackageId;
  options.device.productName = content::kProductName;
  options.device.dataFolder = dataDir;
  options.device.cacheFolder = DefaultCacheFolder();
  options.prefs = std::make_unique<engine::SqlitePreferenceStore>(dataDir + "/prefs.db");
  options.seed = commandLine_.seed.value_or(ClockSeed());
  runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  platform::Deployment::Of(*runtime_).settings = settings_;

  content::RegisterContent(*runtime_);
  return true;
}

int GameApp::Run() {
  int exitCode = 0;
  if (!Prepare(exitCode)) return exitCode;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  if (!commandLine_.headless) {
    std::string why;
    if (!platform::SdlWindow::DisplayAvailable(&why)) {
      std::fprintf(stderr, "pebblemoor: %s. Run with --headless (and --frames N or --seconds S) to play without a window.\n",
                   why.c_str());
      return 2;
    }
  }
  runtime_->scenes().Load(content::kStartScene);
  return commandLine_.headless ? RunHeadless() : RunWindow();
}

bool GameApp::Finished(long long frames, double elapsed) const {
  if (gStopRequested) return true;
  if (commandLine_.frames && frames >= *commandLine_.frames) return true;
  if (commandLine_.seconds && elapsed >= *commandLine_.seconds) return true;
  return false;
}

int GameApp::RunHeadless() {
  if (commandLine_.frames && !commandLine_.seconds) {
    // Unpaced: as fast as the machine goes, each frame a 60th of a second.
    for (long long f = 0; !Finished(f, 0.0); ++f) runtime_->Tick(kFrameSeconds);
    return 0;
  }
  // Real time, paced at 60 frames a second: the services' threads and timers
  // see the clock they would see in a window.
  const auto start = Clock::now();
  auto last = start;
  for (long long f = 0;; ++f) {
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - start).count();
    if (Finished(f, elapsed)) break;
    runtime_->Tick(std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds));
    last = now;
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds)));
  }
  return 0;
}

int GameApp::RunWindow() {
  std::string error;
  auto window = platform::SdlWindow::Open({}, &error);
  if (!window) {
    std::fprintf(stderr, "pebblemoor: %s\n", error.c_str());
    return 1;
  }
  runtime_->device().screenWidth = window->width();
  runtime_->device().screenHeight = window->height();
  runtime_->device().safeArea = {0, 0, static_cast<float>(window->width()), static_cast<float>(window->height())};
  const auto start = Clock::now();
  auto last = start;
  for (long long f = 0;; ++f) {
    const auto now = Clock::now();
    if (!window->PumpEvents() || Finished(f, std::chrono::duration<double>(now - start).count())) break;
    runtime_->Tick(std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds));
    last = now;
    window->Clear(engine::Color::Bytes(38, 50, 72));
    window->Present();
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds)));
  }
  return 0;
}

}  // namespace app
