#include "app/game_app.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <limits>
#include <random>
#include <thread>

#include "app/counted.h"
#include "app/data_folder.h"
#include "app/icon_files.h"
#include "app/installed_data.h"
#include "app/level_players.h"
#include "app/level_recorder.h"
#include "app/output_path.h"
#include "content/app_identity.h"
#include "content/deployment_defaults.h"
#include "content/scenes.h"
#include "engine/audio/audio_mixer.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/runtime/frame_pacing.h"
#include "engine/runtime/quit_request.h"
#include "engine/runtime/run_scoped.h"
#include "engine/runtime/runtime.h"
#include "framework/utility/fps_helper.h"
#include "game/data/items/global_config.h"
#include "game/data/user_data_constants.h"
#include "game/screens/scene_changes.h"
#include "game/services/scene_name.h"
#include "platform/device/wall_clock.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/settings/deployment.h"
#include "platform/url_opener/sdl_url_opener.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;
// A long stall (a debugger break, a dragged window) is not replayed as a burst
// of physics steps: at most this much time is simulated per frame.
constexpr double kMaxFrameSeconds = 0.1;
// The window's icon: a desktop scales it to its task bar.
constexpr int kWindowIconSize = 64;

volatile std::sig_atomic_t gStopRequested = 0;
void RequestStop(int) { gStopRequested = 1; }

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()) ^ std::random_device{}();
}

Clock::duration Seconds(double s) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

}  // namespace

GameApp::GameApp(CommandLine commandLine) : commandLine_(std::move(commandLine)) {
  engine::log::AddSink(&console_);
  // First, so every log (a bug report's included) says which build wrote it.
  engine::log::Info(engine::Str(content::kProductName, " ", content::ThisBuild().Text()));
}

GameApp::~GameApp() {
  runtime_.reset();
  engine::log::RemoveSink(&console_);
}

bool GameApp::Prepare(int& exitCode) {
  const DataFolder folder = PrepareDataFolder(commandLine_.dataDir);
  if (!folder.error.empty()) {
    std::fprintf(stderr, "pebblemoor: %s\n", folder.error.c_str());
    exitCode = 2;
    return false;
  }
  const std::string& dataDir = folder.path;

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
  content::ApplyAppIdentity(options.device);
  options.device.dataFolder = dataDir;
  options.device.cacheFolder = DefaultCacheFolder(dataDir);
  auto prefs = std::make_unique<engine::SqlitePreferenceStore>(dataDir + "/prefs.db");
  prefs->RecordWriter(content::ThisBuild());
  options.prefs = std::move(prefs);
  seed_ = commandLine_.seed.value_or(ClockSeed());
  options.seed = seed_;
  runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  platform::Deployment::Of(*runtime_).settings = settings_;
  // Links open in the desktop's browser or mail program.
  runtime_->AddSystemAs<platform::UrlOpener, platform::SdlUrlOpener>();
  if (commandLine_.now) {
    const auto wanted = std::chrono::system_clock::time_point(std::chrono::seconds(*commandLine_.now));
    runtime_->AddSystemAs<platform::WallClock, platform::SystemWallClock>(wanted - std::chrono::system_clock::now());
  }
  if (commandLine_.notch) {
    // A phone's screen: the UI keeps to its safe area from the first scene on.
    runtime_->device().mobilePlatform = true;
    UseScreen(runtime_->device().screenWidth, runtime_->device().screenHeight);
  }

  content::RegisterContent(*runtime_);
  return true;
}

int GameApp::Run() {
  int exitCode = 0;
  if (!Prepare(exitCode)) return exitCode;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  if (!commandLine_.screenshotPath.empty()) return RunScreenshot();
  if (!commandLine_.headless) {
    std::string why;
    if (!platform::SdlWindow::DisplayAvailable(&why)) {
      std::fprintf(stderr,
                   "pebblemoor: %s. Run with --headless (and --frames N or --seconds S) to play without a window, "
                   "or with --screenshot FILE --after S to render one frame off-screen.\n",
                   why.c_str());
      return 2;
    }
    return RunWindow();
  }
  return RunHeadless();
}

void GameApp::BeginPlay() {
  // The command line has checked every step.
  auto addSteps = [this](ScriptedStep::Kind kind, const std::vector<std::string>& specs) {
    for (const std::string& spec : specs) {
      const auto parsed = ParseScriptedSteps(kind, spec);
      if (const auto* steps = std::get_if<std::vector<ScriptedStep>>(&parsed)) script_.Add(*steps);
    }
  };
  addSteps(ScriptedStep::Kind::Press, commandLine_.presses);
  addSteps(ScriptedStep::Kind::Type, commandLine_.typing);
  if (commandLine_.level) runtime_->prefs().SetInt(USER_DATA::CurrentLevel, *commandLine_.level);
  // An unknown start scene is logged by the loader; there is nothing to play.
  if (!runtime_->scenes().Load(content::kStartScene)) return;
  if (commandLine_.showFrameRate) {
    engine::SceneObject& meter = runtime_->CreateObject("FpsMeter");
    meter.KeepAcrossScenes();
    meter.AddComponent<ZKSDK::Utility::FpsHelper>();
  }
  // Straight on through the loading screen, without waiting for the
  // configuration: the start-up stays put once the run has left "Init".
  if (commandLine_.scene == SCENE_NAME::Home) scene_changes::GotoHome();
  if (commandLine_.scene == SCENE_NAME::Game) scene_changes::GotoGame();
  StartLevels();
}

namespace {

// "+50 next", "+150 video, spin +2000", "none".
std::string RewardText(const LevelRecorder::LevelResult& r) {
  std::string text = r.rewardTaken.empty() ? std::string("none") : engine::Str("+", r.reward, " ", r.rewardTaken);
  if (r.spun) text += r.spinCoins > 0 ? engine::Str(", spin +", r.spinCoins) : std::string(", spin skin");
  return text;
}

int OwnedCount(const std::vector<SkinItem>& skins) {
  int owned = 0;
  for (const IItem& item : skins) owned += item.GetItemType() == E_ITEM_TYPE::BOUGHT ? 1 : 0;
  return owned;
}

int OwnedCount(const std::vector<PetItem>& pets) {
  int owned = 0;
  for (const IItem& item : pets) owned += item.GetItemType() == E_ITEM_TYPE::BOUGHT ? 1 : 0;
  return owned;
}

}  // namespace

void GameApp::StartLevels() {
  const int levels = commandLine_.levels.value_or(std::numeric_limits<int>::max());
  recorder_ = &AddLevelPlayers(
      *runtime_, levels, commandLine_.autoplay, seed_,
      [this](const LevelRecorder::LevelResult& r) {
        if (!commandLine_.autoplay) return;
        const std::string shop = r.shop.empty() ? std::string("no shop visit") : "shop: " + r.shop;
        std::printf("level %d: index %d, %s, %s, %.1f s, %d throws, %d hits, %s start, reward %s, %d coins, %s%s\n",
                    r.number, r.index, r.kind.c_str(), r.won ? "won" : "lost", r.seconds, r.throws, r.hits,
                    r.start.empty() ? "unknown" : r.start.c_str(), RewardText(r).c_str(), r.coins, shop.c_str(),
                    r.pauses > 0 ? ", paused" : "");
        std::fflush(stdout);
      },
      [this] { levelsDone_ = true; });
}

void GameApp::PrintSummary() const {
  const LevelRecorder* recorder = recorder_.get();
  if (!commandLine_.autoplay || !recorder) return;
  int won = 0, throws = 0, hits = 0, spins = 0, pauses = 0, visits = 0;
  double seconds = 0.0;
  for (const auto& r : recorder->results()) {
    won += r.won ? 1 : 0;
    throws += r.throws;
    hits += r.hits;
    seconds += r.seconds;
    spins += r.spun ? 1 : 0;
    pauses += r.pauses;
    visits += r.shop.empty() ? 0 : 1;
  }
  const int played = static_cast<int>(recorder->results().size());
  int skins = 0, pets = 0;
  if (GlobalConfig::Exists()) {
    skins = OwnedCount(GlobalConfig::Instance().skinItems);
    pets = OwnedCount(GlobalConfig::Instance().petItems);
  }
  std::printf(
      "autoplay: %d levels, %d won, %d lost, %.1f s of game time, %d throws, %d hits; %d coins, %s and %s "
      "owned, %s, %s, %s\n",
      played, won, played - won, seconds, throws, hits, LevelRecorder::Balance(), Counted(skins, "skin").c_str(),
      Counted(pets, "pet").c_str(), Counted(spins, "spin").c_str(), Counted(pauses, "pause").c_str(),
      Counted(visits, "shop visit").c_str());
  std::fflush(stdout);
}

void GameApp::Step(double frameSeconds) {
  script_.BeforeFrame(*runtime_);
  runtime_->Tick(frameSeconds);
}

bool GameApp::QuitRequested() const { return engine::RunScoped<engine::QuitRequest>(*runtime_).requested; }

void GameApp::UseScreen(int width, int height) {
  engine::DeviceFacts& device = runtime_->device();
  device.screenWidth = width;
  device.screenHeight = height;
  // A notch covers the top of the screen; never all of it.
  const int notch = std::min(commandLine_.notch.value_or(0), height - 1);
  device.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height - notch)};
}

bool GameApp::Finished(long long frames, double elapsed) const {
  if (gStopRequested || QuitRequested() || levelsDone_) return true;
  if (commandLine_.frames && frames >= *commandLine_.frames) return true;
  if (commandLine_.seconds && elapsed >= *commandLine_.seconds) return true;
  return false;
}

int GameApp::RunHeadless() {
  BeginPlay();
  if (!commandLine_.seconds && (commandLine_.frames || commandLine_.autoplay)) {
    // Unpaced: as fast as the machine goes, each frame a 60th of a second.
    for (long long f = 0; !Finished(f, 0.0); ++f) Step(kFrameSeconds);
    PrintSummary();
    // A run that could not finish its levels has said why in the log.
    const LevelRecorder* recorder = recorder_.get();
    const int played = recorder ? static_cast<int>(recorder->results().size()) : 0;
    return commandLine_.levels && played < *commandLine_.levels ? 1 : 0;
  }
  // Real time, paced at 60 frames a second: the services' threads and timers
  // see the clock they would see in a window.
  const auto start = Clock::now();
  auto last = start;
  for (long long f = 0;; ++f) {
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - start).count();
    if (Finished(f, elapsed)) break;
    Step(std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds));
    last = now;
    std::this_thread::sleep_until(now + Seconds(kFrameSeconds));
  }
  return 0;
}

int GameApp::RunWindow() {
  std::string error;
  platform::SdlWindow::Options options;
  options.width = commandLine_.width.value_or(options.width);
  options.height = commandLine_.height.value_or(options.height);
  auto window = platform::SdlWindow::Open(options, &error);
  if (!window) {
    std::fprintf(stderr, "pebblemoor: %s\n", error.c_str());
    return 1;
  }
  if (const platform::SurfacePtr icon = DrawMarkPicture(kWindowIconSize)) window->SetIcon(*icon);
  platform::Renderer::Options drawing;
  drawing.fonts = GameFonts();
  drawing.surface = [&window] { return window->softwareSurface(); };
  platform::Renderer renderer(window->renderer(), drawing);
  platform::SdlInput input(*runtime_);
  engine::AudioMixer::Of(*runtime_).SetDevice(platform::SdlAudioDevice::OpenOrSilent());
  if (const int hz = window->refreshRate(); hz > 0) runtime_->device().refreshRate = hz;
  platform::Letterbox area = window->gameArea();
  if (!area.empty()) UseScreen(area.width, area.height);
  BeginPlay();

  const auto start = Clock::now();
  auto last = start;
  auto deadline = start;
  bool focused = window->focused();
  for (long long f = 0;; ++f) {
    const auto now = Clock::now();
    const engine::Vec2 pixelsPerUnit = window->pixelsPerWindowUnit();
    const bool open = window->PumpEvents([&](const SDL_Event& e) { input.Handle(e, area, pixelsPerUnit); });
    if (!open || Finished(f, std::chrono::duration<double>(now - start).count())) break;
    input.Refresh();
    if (window->focused() != focused) {
      focused = window->focused();
      if (!focused) input.ReleaseAll();
      runtime_->SetAppPaused(!focused);
    }
    area = window->gameArea();
    // A minimised window has no area; the game keeps the screen it had.
    if (!area.empty()) UseScreen(area.width, area.height);

    Step(std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds));
    last = now;
    renderer.Draw(*runtime_, area);
    window->Present();

    // Paced by sleeping to the game's target rate, read every frame since the
    // game may change it; no vertical sync. A frame that ran late starts the
    // next one's deadline afresh rather than rushing to catch up.
    const int target = engine::RunScoped<engine::FramePacing>(*runtime_).targetFrameRate;
    if (target > 0) {
      deadline += Seconds(1.0 / target);
      const auto after = Clock::now();
      if (deadline < after - Seconds(1.0 / target)) deadline = after;
      std::this_thread::sleep_until(deadline);
    } else {
      deadline = Clock::now();
    }
  }
  return 0;
}

int GameApp::RunScreenshot() {
  const std::string& path = commandLine_.screenshotPath;
  if (const std::string why = UnwritableReason(path); !why.empty()) {
    std::fprintf(stderr, "pebblemoor: cannot write the screenshot: %s\n", why.c_str());
    return 1;
  }
  const int width = commandLine_.width.value_or(1080);
  const int height = commandLine_.height.value_or(1920);
  std::string error;
  auto target = platform::OffscreenTarget::Create(width, height, &error);
  if (!target) {
    std::fprintf(stderr, "pebblemoor: %s\n", error.c_str());
    return 1;
  }
  platform::Renderer renderer(*target, {.fonts = GameFonts(), .surface = {}});
  UseScreen(width, height);
  BeginPlay();

  // Game time, in frames of a 60th of a second, unpaced; at least one frame,
  // so the first scene is there. While the game holds time still (a paused
  // game or a popup at time scale 0), real frames stand in for it, or the
  // shot would never come.
  const double after = commandLine_.screenshotAfter;
  const engine::GameClock& clock = runtime_->clock();
  // A quit the game asks for ends the run early, with the shot of its last frame.
  auto held = [&] { return clock.timeScale() == 0.0f && clock.unscaledTime() + 1e-9 >= after; };
  do {
    Step(kFrameSeconds);
  } while (!gStopRequested && !QuitRequested() && clock.time() + 1e-9 < after && !held());
  if (held() && clock.time() + 1e-9 < after) {
    engine::log::Info(engine::Str("screenshot: game time was held at ", clock.time(), " s; taken after ",
                                  clock.unscaledTime(), " s of frames"));
  }
  renderer.Draw(*runtime_, platform::Letterbox::Whole(width, height));
  if (!target->SavePng(path, &error)) {
    std::fprintf(stderr, "pebblemoor: cannot write the screenshot: %s\n", error.c_str());
    return 1;
  }
  engine::log::Info(
      engine::Str("screenshot: wrote ", path, " (", width, " x ", height, ", ", clock.time(), " s of game time)"));
  return 0;
}

}  // namespace app
