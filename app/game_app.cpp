/*
 * Runs the game from the command line to the exit code, as a window, headless, as a single
 * screenshot or as the playback of a recording. Prepare settles folder, settings, seed and
 * recording, BuildRuntime makes the engine from them, BeginPlay loads the first scene, and a loop
 * of its own for each mode drives the frames. Live runs advance through Step, which also feeds the
 * recorder; playbacks advance through ReplayPlayback instead. Both share BuildRuntime and
 * BeginPlay, so a change to the order of their steps affects how recordings play back.
 */
#include "app/game_app.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <random>
#include <thread>

#include "app/counted.h"
#include "app/data_folder.h"
#include "app/frame_time.h"
#include "app/icon_files.h"
#include "app/installed_data.h"
#include "app/level_players.h"
#include "app/level_recorder.h"
#include "app/output_path.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_playback.h"
#include "app/replay/replay_recorder.h"
#include "app/replay/replay_remote_config.h"
#include "app/replay/replay_sinks.h"
#include "app/replay/replay_start.h"
#include "app/scratch_folder.h"
#include "app/window_notice.h"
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
#include "platform/cloud/remote_config_service.h"
#include "platform/device/wall_clock.h"
#include "platform/files/atomic_file.h"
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
// The window's icon: a desktop scales it to its task bar.
constexpr int kWindowIconSize = 64;

// A signal handler may do little more than write a flag of this type. The run loops read it once a
// frame and end in the ordinary way, so recordings are still closed and reports printed.
volatile std::sig_atomic_t gStopRequested = 0;
void RequestStop(int) { gStopRequested = 1; }

// Used when no --seed is given. The clock alone could repeat after a restart, so random bits are
// mixed in.
std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()) ^ std::random_device{}();
}

// The clock counts whole ticks, so a fractional time needs the explicit cast; what is smaller than
// a tick is dropped.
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
  // The runtime goes while the console sink is still attached, so whatever it logs on its way down
  // is still shown.
  runtime_.reset();
  engine::log::RemoveSink(&console_);
}

// Returns false with `exitCode` set when the run cannot start. The order matters: the folder is
// locked before BuildRuntime opens prefs.db in it, and settings, seed and recording sinks must be
// there before BuildRuntime reads them. A replay takes its own path and touches neither the
// player's folder nor its lock.
bool GameApp::Prepare(int& exitCode) {
  if (!commandLine_.replayPath.empty()) return PrepareReplay(exitCode);
  const DataFolder folder = PrepareDataFolder(commandLine_.dataDir);
  if (!folder.error.empty()) {
    std::fprintf(stderr, "pebblemoor: %s\n", folder.error.c_str());
    exitCode = 2;
    return false;
  }
  dataDir_ = folder.path;
  std::string taken;
  // Empty only when another game holds the folder. A folder that cannot be locked still gives a
  // lock object, and the run goes on.
  folderLock_ = DataFolderLock::Take(dataDir_, &taken);
  if (!folderLock_) {
    std::fprintf(stderr, "pebblemoor: %s\n", taken.c_str());
    exitCode = 2;
    return false;
  }

  const std::string configPath =
      commandLine_.configPath.empty() ? dataDir_ + "/settings.json" : commandLine_.configPath;
  platform::SettingsLoad load = platform::LoadDeploymentSettings(configPath, content::DefaultDeploymentSettings());
  if (!load.ok) {
    std::fprintf(stderr, "pebblemoor: %s\n", load.error.c_str());
    exitCode = 2;
    return false;
  }
  // Unknown keys do not stop the run, unlike settings that fail to load.
  if (const std::string unknown = platform::UnknownKeysWarning(load, configPath); !unknown.empty()) {
    engine::log::Warning(unknown);
  }
  settings_ = std::move(load.settings);
  // Chosen before PrepareRecording, which copies the seed into the names of kept levels.
  seed_ = commandLine_.seed.value_or(ClockSeed());
  if (!PrepareRecording(exitCode)) return false;
  BuildRuntime();
  return true;
}

// Makes the sinks a recording goes to, and refuses before the game starts rather than after a long
// run. There can be up to three at once: the file, the kept levels and the memory. BuildRuntime
// connects those that exist to one recorder.
bool GameApp::PrepareRecording(int& exitCode) {
  auto refuse = [&](const std::string& why) {
    std::fprintf(stderr, "pebblemoor: %s\n", why.c_str());
    exitCode = 2;
    return false;
  };
  if (const std::string& path = commandLine_.recordPath; !path.empty()) {
    if (const std::string why = UnwritableReason(path); !why.empty()) return refuse("cannot record the run: " + why);
    recordFile_ = std::make_unique<replay::ReplayFileSink>(path);
    if (!recordFile_->ok()) return refuse("cannot record the run: " + recordFile_->error());
  }
  if (const std::string& folder = commandLine_.replaysFolder; !folder.empty()) {
    if (const std::string why = replay::UnwritableFolderReason(folder); !why.empty()) {
      return refuse("cannot keep replays: " + why);
    }
    // A --keep value that names no known choice falls back to the lost levels. With seed 7, a lost
    // level 12 is named "seed7-level12-lost".
    keptLevels_ = std::make_unique<replay::KeptLevels>(
        folder, replay::KeepLevelsNamed(commandLine_.keep).value_or(replay::KeepLevels::Lost),
        [seed = seed_](const LevelRecorder::LevelResult& r) {
          return engine::Str("seed", seed, "-level", r.number, "-", r.won ? "won" : "lost");
        });
  }
  // A window run keeps its recording in memory, for F8.
  if (!commandLine_.headless && commandLine_.screenshotPath.empty()) {
    // This alone is enough for BuildRuntime to make a recorder, so a window run records even
    // without --record.
    memory_ = std::make_unique<replay::ReplayMemorySink>();
  }
  return true;
}

// Reads the recording and puts its start in place of this run's own choices. `exitCode` is 2 for a
// file that cannot be played, 1 when the scratch folder fails, and 0 only once the runtime is
// built.
bool GameApp::PrepareReplay(int& exitCode) {
  const std::string& path = commandLine_.replayPath;
  exitCode = 2;
  replay::ReplayRead read = replay::ReadReplayFile(path);
  if (!read.replay) {
    using Problem = replay::ReplayRead::Problem;
    std::string why;
    switch (read.problem) {
      case Problem::NotAReplay: why = "it is not a replay: it " + read.error; break;
      case Problem::Truncated: why = "it is cut short: it " + read.error; break;
      case Problem::Damaged: why = "it is damaged: " + read.error; break;
      case Problem::OtherFormat:
        why = engine::Str("it is in replay format ", read.format, " (recorded by ",
                          read.writer ? std::string(content::kProductName) + " " + read.writer->Text()
                                      : std::string("a game it does not name"),
                          "); this is ", content::kProductName, " ", content::ThisBuild().Text(),
                          ", which reads format ", replay::kReplayFormat);
        break;
      default: why = read.error; break;
    }
    std::fprintf(stderr, "pebblemoor: cannot play '%s': %s\n", path.c_str(), why.c_str());
    return false;
  }
  // A version that plays may still come with a message, which is logged as a warning; one that
  // does not play ends here.
  const replay::VersionVerdict version = replay::CheckVersion(read.replay->start.game, content::ThisBuild());
  if (!version.plays) {
    std::fprintf(stderr, "pebblemoor: cannot play '%s': it was %s\n", path.c_str(), version.message.c_str());
    return false;
  }
  if (!version.message.empty()) engine::log::Warning("replay: '" + path + "' was " + version.message);
  replay_ = std::make_unique<replay::Replay>(std::move(*read.replay));
  // The playback runs on a temporary folder, so the player's own preferences are neither read nor
  // written.
  scratch_ = std::make_unique<ScratchFolder>("pebblemoor-replay");
  if (scratch_->path().empty()) {
    std::fprintf(stderr, "pebblemoor: cannot make a scratch folder to play '%s' on\n", path.c_str());
    exitCode = 1;
    return false;
  }
  dataDir_ = scratch_->path();
  // The run's own choices, from its start; the services it reached are not
  // asked again (no URLs), their answers come from the recording.
  const replay::ReplayStart& start = replay_->start;
  settings_ = content::DefaultDeploymentSettings();
  settings_.ads = start.ads;
  seed_ = start.seed;
  commandLine_.autoplay = start.autoplay;
  // In a recording 0 stands for "no limit", the counterpart of the value BeginPlay stores when
  // --levels is missing.
  commandLine_.levels = start.levels > 0 ? std::optional<int>(start.levels) : std::nullopt;
  commandLine_.scene = start.scene;
  commandLine_.showFrameRate = start.frameRateMeter;
  // Frames up to this one are played but not shown. A recording without an end has no such mark
  // and is shown from its first frame.
  watchFrom_ = replay_->end ? replay_->end->watchFrom : 0;
  engine::log::Info(engine::Str("replay: '", path, "', ", replay_->frames.frames, " frames with ",
                                replay_->digests.size(), " state checks, seed ", seed_, ", on ", dataDir_));
  BuildRuntime();
  exitCode = 0;
  return true;
}

// Makes a fresh runtime from the members alone, without reading the command line's paths again.
// The replay window calls it once more for each step back, so it must work repeatedly. Systems are
// installed before the content is registered and before BeginPlay loads a scene.
void GameApp::BuildRuntime() {
  engine::RuntimeOptions options;
  options.device = engine::DeviceFacts::FromHost();
  content::ApplyAppIdentity(options.device);
  options.device.dataFolder = dataDir_;
  if (replay_) {
    options.device.cacheFolder = dataDir_;
    // The recorded device facts go over this machine's, so the game sees the device it was
    // recorded on.
    replay_->start.device.ApplyTo(options.device);
    options.prefs = replay::StartingPreferences(replay_->start);
  } else {
    options.device.cacheFolder = DefaultCacheFolder(dataDir_);
    auto prefs = std::make_unique<engine::SqlitePreferenceStore>(dataDir_ + "/prefs.db");
    prefs->RecordWriter(content::ThisBuild());
    options.prefs = std::move(prefs);
  }
  options.seed = seed_;
  runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  platform::Deployment::Of(*runtime_).settings = settings_;
  // Links open in the desktop's browser or mail program; a playback's only
  // go to the log, as it reaches out to nothing.
  if (!replay_) runtime_->AddSystemAs<platform::UrlOpener, platform::SdlUrlOpener>();
  // A playback takes its calendar from the recording, whatever --now says.
  const std::optional<std::int64_t> calendar = replay_ ? std::optional(replay_->start.calendarStart) : commandLine_.now;
  if (calendar) {
    const auto wanted = std::chrono::system_clock::time_point(std::chrono::seconds(*calendar));
    // The clock is given the distance from the real time to the wanted one. With 5000 on the real
    // clock and 1000 wanted that is -4000 seconds, so the calendar starts at 1000 and runs on from
    // there.
    runtime_->AddSystemAs<platform::WallClock, platform::SystemWallClock>(wanted - std::chrono::system_clock::now());
  }
  if (commandLine_.notch) {
    // A phone's screen: the UI keeps to its safe area from the first scene on.
    runtime_->device().mobilePlatform = true;
    UseScreen(runtime_->device().screenWidth, runtime_->device().screenHeight);
  }
  if (replay_) {
    replayedService_ = &runtime_->AddSystemAs<platform::RemoteConfigService, replay::ReplayedRemoteConfig>(*runtime_);
  } else if (recordFile_ || memory_ || keptLevels_) {
    // The recorder needs the runtime, and the wrapped configuration service below hands its
    // answers to the recorder, so it is made between the two.
    recorder_ = std::make_unique<replay::ReplayRecorder>(*runtime_);
    for (replay::RecordingSink* sink :
         std::initializer_list<replay::RecordingSink*>{recordFile_.get(), memory_.get(), keptLevels_.get()}) {
      // Sinks that were not asked for are null in this list.
      if (sink) recorder_->AddSink(*sink);
    }
    // The real service is wrapped rather than replaced: the game gets its answers as usual and the
    // recorder is told of them, for a playback to give again.
    runtime_->InstallSystemAs<platform::RemoteConfigService>(std::make_unique<replay::RecordedRemoteConfig>(
        platform::RemoteConfigService::Make(*runtime_),
        [this](const replay::ServiceAnswer& answer) { recorder_->Service(answer); }));
  }

  content::RegisterContent(*runtime_);
}

// A replay comes first, then a screenshot, then a window, and headless is what remains, so
// --screenshot wins over --headless. Without a display the run ends with code 2 and a hint instead
// of falling back to another mode.
int GameApp::Run() {
  int exitCode = 0;
  if (!Prepare(exitCode)) return exitCode;
  // From here on an interrupt only raises the flag, and the loops have to notice it.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  if (replay_) {
    if (commandLine_.headless) return RunReplayHeadless();
    std::string why;
    if (!platform::SdlWindow::DisplayAvailable(&why)) {
      std::fprintf(stderr, "pebblemoor: %s. Add --headless to verify the replay without a window.\n", why.c_str());
      return 2;
    }
    return RunReplayWindow();
  }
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

// Everything between building the runtime and the first frame, for live runs and playbacks alike.
// The script, the starting level and the capture of the start come before the first scene loads,
// because the recording has to describe the state the game starts from.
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
  // Written to the preferences before the capture below, so the recorded start includes the chosen
  // level.
  if (commandLine_.level) runtime_->prefs().SetInt(USER_DATA::CurrentLevel, *commandLine_.level);
  if (recorder_) {
    // Without a clock of its own the run uses the system's. Either way the start keeps whole
    // seconds.
    const auto* clock = runtime_->FindSystem<platform::WallClock>();
    const auto now = clock ? clock->Now() : std::chrono::system_clock::now();
    replay::ReplayStart start = replay::CaptureStart(
        *runtime_, seed_, std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    start.autoplay = commandLine_.autoplay;
    start.levels = commandLine_.levels.value_or(0);
    start.scene = commandLine_.scene;
    start.frameRateMeter = commandLine_.showFrameRate;
    recorder_->Start(start);
  }
  // An unknown start scene is logged by the loader; there is nothing to play.
  if (!runtime_->scenes().Load(content::kStartScene)) return;
  if (commandLine_.showFrameRate) {
    engine::SceneObject& meter = runtime_->CreateObject("FpsMeter");
    // The start scene is soon replaced by others, and the meter would go with it.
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
  // A spin that brought no coins is shown as a skin.
  std::string text = r.rewardTaken.empty() ? std::string("none") : engine::Str("+", r.reward, " ", r.rewardTaken);
  if (r.spun) text += r.spinCoins > 0 ? engine::Str(", spin +", r.spinCoins) : std::string(", spin skin");
  return text;
}

// Counts items marked as bought, however the player came by them. The overload for pets does the
// same, since the two lists differ in type.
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

// Installs the players that carry the run from level to level. The first callback prints each
// finished level under --autoplay; the second sets `levelsDone_`, which Finished turns into the
// end of the run. Without --levels the limit is the largest int.
void GameApp::StartLevels() {
  const int levels = commandLine_.levels.value_or(std::numeric_limits<int>::max());
  levels_ = &AddLevelPlayers(
      *runtime_, levels, commandLine_.autoplay, seed_,
      [this](const LevelRecorder::LevelResult& r) {
        if (!commandLine_.autoplay) return;
        // A playback prints what the run printed: from the level it shows on,
        // and each level once, however often a step back plays it again.
        if (runtime_->clock().frameCount() <= watchFrom_ || r.number <= printedLevels_) return;
        // Kept in the app and not in the runtime, so it survives a step back: after levels 1 to 3
        // have been printed, playing them again prints nothing until level 4.
        printedLevels_ = r.number;
        const std::string shop = r.shop.empty() ? std::string("no shop visit") : "shop: " + r.shop;
        std::printf("level %d: index %d, %s, %s, %.1f s, %d throws, %d hits, %s start, reward %s, %d coins, %s%s\n",
                    r.number, r.index, r.kind.c_str(), r.won ? "won" : "lost", r.seconds, r.throws, r.hits,
                    r.start.empty() ? "unknown" : r.start.c_str(), RewardText(r).c_str(), r.coins, shop.c_str(),
                    r.pauses > 0 ? ", paused" : "");
        // Output to a pipe or a file is buffered, so without this a watching script would see the
        // lines late.
        std::fflush(stdout);
      },
      [this] { levelsDone_ = true; });
}

// Adds up the recorded level results, so it has to run while the runtime and its `levels_` still
// exist. It prints nothing without --autoplay or when the levels never started.
void GameApp::PrintSummary() const {
  const LevelRecorder* levels = levels_.get();
  if (!commandLine_.autoplay || !levels) return;
  int won = 0, throws = 0, hits = 0, spins = 0, pauses = 0, visits = 0;
  double seconds = 0.0;
  for (const auto& r : levels->results()) {
    won += r.won ? 1 : 0;
    throws += r.throws;
    hits += r.hits;
    seconds += r.seconds;
    spins += r.spun ? 1 : 0;
    pauses += r.pauses;
    visits += r.shop.empty() ? 0 : 1;
  }
  const int played = static_cast<int>(levels->results().size());
  int skins = 0, pets = 0;
  // A run that stopped early may have no catalogue yet; the counts then stay 0.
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

// One frame of a live run. Scripted input is applied and recorded before the tick it affects, and
// the frame is recorded after it, so the recording has them in the order the game saw them.
void GameApp::Step(double frameSeconds) {
  const ScriptedStep* step = script_.BeforeFrame(*runtime_);
  if (step && recorder_) recorder_->Script(*step);
  runtime_->Tick(frameSeconds);
  if (!recorder_) return;
  recorder_->Frame(frameSeconds);
  // Comes after the recorder has taken the frame, so a level that ends in this frame is looked at
  // with the frame included.
  if (const LevelRecorder* levels = levels_.get(); keptLevels_ && levels) keptLevels_->AfterFrame(*recorder_, *levels);
}

// Closes the recording and says whether all that was asked for has been kept; a run without a
// recorder counts as success. Callers turn false into exit code 1.
bool GameApp::FinishRecording() {
  if (!recorder_) return true;
  // Before the sinks are asked, since closing the recording can be what fails.
  recorder_->Finish();
  bool ok = true;
  if (recordFile_ && !recordFile_->ok()) {
    std::fprintf(stderr, "pebblemoor: the replay is incomplete: %s\n", recordFile_->error().c_str());
    ok = false;
  }
  if (keptLevels_ && !keptLevels_->ok()) {
    std::fprintf(stderr, "pebblemoor: not every level asked for was kept (the log says why)\n");
    ok = false;
  }
  if (recordFile_ && ok) engine::log::Info("replay: recorded the run in " + recordFile_->path());
  return ok;
}

// Writes the recording held in memory to "replays" in the data folder and returns its path, or an
// empty string when there is no recording or the write fails. The run and its recording go on
// afterwards.
std::string GameApp::SaveRunSoFar() {
  if (!memory_ || !recorder_) return {};
  recorder_->Check();
  const std::filesystem::path folder = std::filesystem::path(dataDir_) / "replays";
  std::error_code ec;
  // An error here is not reported on its own: if the folder is missing, the write below fails and
  // gives the reason.
  std::filesystem::create_directories(folder, ec);
  // Named by the moment (UTC), so a tester's files sort by when they were saved.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::filesystem::path path = folder / (std::string("pebblemoor-") + stamp + std::string(replay::kReplayExtension));
  // A second save within the same second gets "-2" after the stamp, a third "-3", so no earlier
  // file is replaced.
  for (int n = 2; std::filesystem::exists(path, ec); ++n) {
    path = folder / (engine::Str("pebblemoor-", stamp, "-", n) + std::string(replay::kReplayExtension));
  }
  std::string why;
  if (!platform::WriteFileAtomically(path.string(), memory_->Bytes(), &why)) {
    engine::log::Error("replay: cannot save the run so far: " + why);
    return {};
  }
  engine::log::Info(engine::Str("replay: saved the run so far (", memory_->frames(), " frames, ",
                                runtime_->clock().time(), " s of game time) to ", path.string()));
  return path.string();
}

// The game's own request to leave, held with the runtime; a signal is kept apart in
// `gStopRequested`.
bool GameApp::QuitRequested() const { return engine::RunScoped<engine::QuitRequest>(*runtime_).requested; }

// Sets the screen the game lays out on. The safe area starts at 0 and loses its height at the top,
// so y counts upwards: 1920 high with a notch of 100 leaves 1820. A notch of 5000 is cut to 1919
// and leaves one row.
void GameApp::UseScreen(int width, int height) {
  engine::DeviceFacts& device = runtime_->device();
  device.screenWidth = width;
  device.screenHeight = height;
  // A notch covers the top of the screen; never all of it.
  const int notch = std::min(commandLine_.notch.value_or(0), height - 1);
  device.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height - notch)};
}

// `frames` is the number of frames already played, so with --frames 3 the answer is no for 0, 1
// and 2, and three frames run. `elapsed` is real time in seconds.
bool GameApp::Finished(long long frames, double elapsed) const {
  if (gStopRequested || QuitRequested() || levelsDone_) return true;
  if (commandLine_.frames && frames >= *commandLine_.frames) return true;
  if (commandLine_.seconds && elapsed >= *commandLine_.seconds) return true;
  return false;
}

int GameApp::RunHeadless() {
  BeginPlay();
  int exitCode = 0;
  // --seconds means real time, so it selects the paced branch even with --frames or --autoplay.
  // With none of the three the run is paced as well, and goes on until something stops it.
  if (!commandLine_.seconds && (commandLine_.frames || commandLine_.autoplay)) {
    // Unpaced: as fast as the machine goes, each frame a 60th of a second.
    for (long long f = 0; !Finished(f, 0.0); ++f) Step(kFrameSeconds);
    PrintSummary();
    // A run that could not finish its levels has said why in the log.
    const LevelRecorder* levels = levels_.get();
    const int played = levels ? static_cast<int>(levels->results().size()) : 0;
    // Fewer levels than --levels asked for is a failure, also when --frames ended the run first.
    exitCode = commandLine_.levels && played < *commandLine_.levels ? 1 : 0;
  } else {
    // Real time, paced at 60 frames a second: the services' threads and timers
    // see the clock they would see in a window.
    const auto start = Clock::now();
    auto last = start;
    PacedFrameTime pace;
    for (long long f = 0;; ++f) {
      const auto now = Clock::now();
      const double elapsed = std::chrono::duration<double>(now - start).count();
      if (Finished(f, elapsed)) break;
      // Time is measured from the start of one frame to the start of the next, so the first frame
      // is close to 0 seconds long.
      Step(pace.Next(std::chrono::duration<double>(now - last).count()));
      last = now;
      // Counted from the start of the frame, so the work is part of the 60th: a step of 5 ms is
      // followed by a sleep of about 11.7 ms.
      std::this_thread::sleep_until(now + Seconds(kFrameSeconds));
    }
  }
  // An incomplete recording makes a good run fail but does not lower a code that is already set.
  return FinishRecording() ? exitCode : std::max(exitCode, 1);
}

namespace {

// The window at the size --size asks for, with the game's mark; nullptr,
// said on stderr, when none opens.
std::unique_ptr<platform::SdlWindow> OpenGameWindow(const CommandLine& commandLine, std::string title) {
  std::string error;
  platform::SdlWindow::Options options;
  options.title = std::move(title);
  // Without --size the window options keep their own defaults.
  options.width = commandLine.width.value_or(options.width);
  options.height = commandLine.height.value_or(options.height);
  auto window = platform::SdlWindow::Open(options, &error);
  if (!window) {
    std::fprintf(stderr, "pebblemoor: %s\n", error.c_str());
    return nullptr;
  }
  // The icon is optional: if it cannot be drawn, the window opens without it.
  if (const platform::SurfacePtr icon = DrawMarkPicture(kWindowIconSize)) window->SetIcon(*icon);
  return window;
}

}  // namespace

// Each pass takes the events, tells the game of changes to focus and screen, steps once, draws and
// sleeps. Whatever reaches the game is recorded at the same point of the pass, so moving a call
// means moving its record with it.
int GameApp::RunWindow() {
  // Declared before the renderer and the notice, which draw through it, so that it is destroyed
  // after them.
  const std::unique_ptr<platform::SdlWindow> window = OpenGameWindow(commandLine_, "Pebblemoor");
  if (!window) return 1;
  platform::Renderer::Options drawing;
  drawing.fonts = GameFonts();
  drawing.surface = [&window] { return window->softwareSurface(); };
  platform::Renderer renderer(window->renderer(), drawing);
  WindowNotice notice(window->renderer(), drawing.fonts);
  const std::unique_ptr<platform::SdlInput> input = std::make_unique<platform::SdlInput>(*runtime_);
  engine::AudioMixer::Of(*runtime_).SetDevice(platform::SdlAudioDevice::OpenOrSilent());
  if (const int hz = window->refreshRate(); hz > 0) runtime_->device().refreshRate = hz;
  platform::Letterbox area = window->gameArea();
  // Set before BeginPlay, so the first scene is laid out, and the start recorded, with the
  // window's real size.
  if (!area.empty()) UseScreen(area.width, area.height);
  BeginPlay();

  const auto start = Clock::now();
  auto last = start;
  auto deadline = start;
  PacedFrameTime pace;
  bool focused = window->focused();
  bool saveAsked = false;
  for (long long f = 0;; ++f) {
    const auto now = Clock::now();
    const engine::Vec2 pixelsPerUnit = window->pixelsPerWindowUnit();
    bool open = true;
    for (SDL_Event e; window->NextEvent(e, open);) {
      // F8 is the tester's key, not the game's: it saves the run so far once
      // the frame under way is over, so the file ends on a whole frame.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F8) {
        // Holding the key down sends repeats, which must not ask for more saves. The request waits
        // in the flag until Step is done.
        saveAsked = saveAsked || e.key.repeat == 0;
        continue;
      }
      // Only events the input takes for the game are recorded.
      if (const auto taken = input->Handle(e, area, pixelsPerUnit); taken && recorder_) recorder_->Input(*taken);
    }
    if (!open || Finished(f, std::chrono::duration<double>(now - start).count())) break;
    input->Refresh();
    if (window->focused() != focused) {
      focused = window->focused();
      if (recorder_) recorder_->Focus(focused);
      // The release of a key held while the focus goes away is sent to another window, so without
      // this the key would stay down for the game.
      if (!focused) input->ReleaseAll();
      runtime_->SetAppPaused(!focused);
    }
    area = window->gameArea();
    // A minimised window has no area; the game keeps the screen it had.
    if (!area.empty()) {
      const replay::ScreenRecord before = replay::ScreenOf(runtime_->device());
      UseScreen(area.width, area.height);
      const replay::ScreenRecord after = replay::ScreenOf(runtime_->device());
      // Only a change is recorded, although the size is set in every pass.
      if (recorder_ && after != before) recorder_->Screen(after);
    }

    const double seconds = pace.Next(std::chrono::duration<double>(now - last).count());
    Step(seconds);
    last = now;
    if (saveAsked) {
      saveAsked = false;
      const std::string saved = SaveRunSoFar();
      notice.Show(saved.empty() ? std::string("The replay could not be saved (see the log)")
                                : "Replay saved: " + std::filesystem::path(saved).filename().string(),
                  3.0);
    }
    renderer.Draw(*runtime_, area);
    notice.Draw(area, seconds);
    window->Present();
    // A run whose last frame is drawn ends now, not a frame's time later.
    if (Finished(f + 1, std::chrono::duration<double>(Clock::now() - start).count())) break;

    // Paced by sleeping to the game's target rate, read every frame since the
    // game may change it; no vertical sync. A frame that ran late starts the
    // next one's deadline afresh rather than rushing to catch up.
    const int target = engine::RunScoped<engine::FramePacing>(*runtime_).targetFrameRate;
    if (target > 0) {
      deadline += Seconds(1.0 / target);
      const auto after = Clock::now();
      // A frame less than one period late keeps its place in the rhythm: at 60 a second, 10 ms
      // late leaves about 6.7 ms to the next deadline. Only beyond a whole period does the count
      // start again from now.
      if (deadline < after - Seconds(1.0 / target)) deadline = after;
      std::this_thread::sleep_until(deadline);
    } else {
      // With no target rate nothing sleeps. The deadline is kept current so that a rate set later
      // starts from the present and not from an old time.
      deadline = Clock::now();
    }
  }
  return FinishRecording() ? 0 : 1;
}

// Plays unpaced until the game's clock reaches the time of --after, then draws that one frame. The
// path is tried first, so a bad one fails before the whole run has been played.
int GameApp::RunScreenshot() {
  const std::string& path = commandLine_.screenshotPath;
  if (const std::string why = UnwritableReason(path); !why.empty()) {
    std::fprintf(stderr, "pebblemoor: cannot write the screenshot '%s': %s\n", path.c_str(), why.c_str());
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
  // Kept until the end, so that the picture is written even when the recording failed; the exit
  // code still tells.
  const bool recorded = FinishRecording();
  renderer.Draw(*runtime_, platform::Letterbox::Whole(width, height));
  if (!target->SavePng(path, &error)) {
    std::fprintf(stderr, "pebblemoor: cannot write the screenshot: %s\n", error.c_str());
    return 1;
  }
  engine::log::Info(
      engine::Str("screenshot: wrote ", path, " (", width, " x ", height, ", ", clock.time(), " s of game time)"));
  return recorded ? 0 : 1;
}

// --- playback ------------------------------------------------------------------

void GameApp::StartPlayback(platform::SdlInput& input) {
  // Loads the first scene just as the recorded run did, before the playback takes over the frames.
  // The playback refers to the runtime and the input, so it has to be dropped before either of
  // them.
  BeginPlay();
  playback_ = std::make_unique<replay::ReplayPlayback>(
      *replay_, *runtime_,
      replay::ReplayPlayback::Hooks{
          .input = &input, .service = replayedService_, .screen = [this](const replay::ScreenRecord& screen) {
            // Screen changes go straight to the device facts, since during a playback the window's
            // size does not decide the layout.
            replay::ApplyScreen(screen, runtime_->device());
          }});
}

// Exit code 1 for a divergence, 0 for a playback that reached its last frame. One stopped earlier
// fails only when headless, where the whole recording was to be verified; closing the window early
// is an ordinary way to leave.
int GameApp::ReportPlayback() const {
  const replay::ReplayPlayback& p = *playback_;
  if (p.divergence()) {
    std::fprintf(stderr, "replay: diverged at %s\n", p.divergence()->c_str());
    return 1;
  }
  if (p.frame() < p.frames()) {
    std::printf("replay: stopped at frame %llu of %llu, as recorded so far (%d state checks alike)\n",
                static_cast<unsigned long long>(p.frame()), static_cast<unsigned long long>(p.frames()),
                p.checksPassed());
    std::fflush(stdout);
    return commandLine_.headless ? 1 : 0;
  }
  // The totals are printed only if the recorded run came to its own end.
  if (replay_->end && replay_->end->runEnded) PrintSummary();
  if (!replay_->end) {
    engine::log::Warning(
        "replay: the recording has no end: the run that made it stopped before it could close it (killed or "
        "crashed); it has been played as far as it goes");
  }
  std::printf("replay: %llu frames played as recorded, %d state checks alike\n",
              static_cast<unsigned long long>(p.frames()), p.checksPassed());
  std::fflush(stdout);
  return 0;
}

int GameApp::RunReplayHeadless() {
  const std::unique_ptr<platform::SdlInput> input = std::make_unique<platform::SdlInput>(*runtime_);
  StartPlayback(*input);
  // Frames are not paced or drawn, so this goes as fast as the machine allows. A signal leaves
  // frames unplayed, which ReportPlayback counts as a failure.
  while (!gStopRequested && playback_->Next()) {
  }
  return ReportPlayback();
}

namespace {

// The window's title: where the playback is and how it plays.
std::string PlaybackTitle(const replay::ReplayPlayback& p, double gameSeconds, int speed, bool paused) {
  std::string title = engine::Str("Pebblemoor replay: frame ", p.frame(), " of ", p.frames(), " (",
                                  static_cast<long long>(gameSeconds), " s)");
  // A divergence is shown before anything else, then the end; pause and speed matter only while
  // there is more to play.
  if (p.divergence()) return title + ", diverged: " + *p.divergence();
  if (p.finished()) return title + ", the end";
  return title + (paused ? ", paused (Left/Right step a frame)" : engine::Str(", ", speed, "x"));
}

}  // namespace

// Shows a playback with keys for pausing, speed and single steps. The runtime, input, target and
// renderer are replaced on every step back, so the loop goes through the owning variables each
// time and keeps no reference from one pass to the next.
int GameApp::RunReplayWindow() {
  const std::unique_ptr<platform::SdlWindow> window = OpenGameWindow(commandLine_, "Pebblemoor replay");
  if (!window) return 1;
  std::string error;

  // The game lays out on the recorded screen; each frame is drawn at that
  // size off-screen and shown scaled to the window.
  std::unique_ptr<platform::OffscreenTarget> target;
  std::unique_ptr<platform::Renderer> renderer;
  std::unique_ptr<platform::SdlInput> input = std::make_unique<platform::SdlInput>(*runtime_);
  engine::AudioMixer::Of(*runtime_).SetDevice(platform::SdlAudioDevice::OpenOrSilent());
  StartPlayback(*input);
  // Stops early when Next has nothing more to play, so a frame beyond the end does not loop
  // forever.
  auto playTo = [&](std::uint64_t frame) {
    while (playback_->frame() < frame && playback_->Next()) {
    }
  };
  if (watchFrom_ > 0) {
    engine::log::Info(engine::Str("replay: playing the run up to its kept level unwatched (", watchFrom_, " frames)"));
    playTo(watchFrom_);
  }
  // A step back plays the recording again from its start, quietly, to the
  // frame before: a run keeps no state to go back to.
  auto stepBack = [&] {
    const std::uint64_t frame = playback_->frame();
    // The first shown frame is the limit. It also keeps `frame - 1` below from going under zero.
    if (frame <= watchFrom_) return;
    // The frames played again would log everything a second time, so the console is silent until
    // the target frame is reached.
    engine::log::RemoveSink(&console_);
    // Users go before what they use: the playback before the input and runtime, the renderer
    // before its target.
    playback_.reset();
    renderer.reset();
    target.reset();
    input.reset();
    runtime_.reset();
    // A new folder, so that files from the playback so far cannot change the one that starts now.
    scratch_ = std::make_unique<ScratchFolder>("pebblemoor-replay");
    dataDir_ = scratch_->path();
    BuildRuntime();
    input = std::make_unique<platform::SdlInput>(*runtime_);
    engine::AudioMixer::Of(*runtime_).SetDevice(platform::SdlAudioDevice::OpenOrSilent());
    StartPlayback(*input);
    // From frame 120 this plays 119 frames from the beginning, so a step back takes longer the
    // further the playback has come.
    playTo(frame - 1);
    engine::log::AddSink(&console_);
  };

  bool paused = false;
  int speed = 1;
  double budget = 0.0;
  auto last = Clock::now();
  // Set a second back so that the first pass already writes a title.
  auto titled = last - std::chrono::seconds(1);
  for (;;) {
    bool quit = false;
    bool open = true;
    for (SDL_Event e; window->NextEvent(e, open);) {
      if (e.type != SDL_KEYDOWN) continue;
      switch (e.key.keysym.sym) {
        // Key repeats are ignored, or holding Space would flicker between paused and playing. The
        // arrows do repeat, so holding one runs through the frames.
        case SDLK_SPACE: paused = e.key.repeat ? paused : !paused; break;
        case SDLK_RIGHT:
          if (paused) playback_->Next();
          break;
        case SDLK_LEFT:
          if (paused) stepBack();
          break;
        case SDLK_1: speed = 1; break;
        case SDLK_2: speed = 2; break;
        case SDLK_4: speed = 4; break;
        case SDLK_ESCAPE: quit = true; break;
        default: break;
      }
    }
    if (!open || quit || gStopRequested) break;

    const auto now = Clock::now();
    const double real = std::chrono::duration<double>(now - last).count();
    last = now;
    // The recorded frames play at their own lengths, `speed` times as fast;
    // after a stall the playback goes on rather than racing to catch up.
    budget = paused || playback_->finished() ? 0.0 : std::min(budget + real * speed, 0.25 * speed);
    // The last frame may take the budget below zero, and the debt is paid from the next pass:
    // 0.010 less a frame of 0.0167 leaves -0.0067. The limit on frames is needed because a
    // recorded frame can be 0 seconds long and would use up no budget.
    for (int played = 0; budget > 0.0 && !playback_->finished() && played < 16 * speed; ++played) {
      // The length has to be read first, as Next moves on to the following frame.
      budget -= playback_->NextFrameSeconds();
      playback_->Next();
    }

    const engine::DeviceFacts& device = runtime_->device();
    // Made on the first pass, after a step back and whenever the recorded screen changes size. The
    // old renderer is dropped before the target it draws on.
    if (!target || target->width() != device.screenWidth || target->height() != device.screenHeight) {
      renderer.reset();
      target = platform::OffscreenTarget::Create(device.screenWidth, device.screenHeight, &error);
      if (!target) {
        std::fprintf(stderr, "pebblemoor: %s\n", error.c_str());
        return 1;
      }
      renderer = std::make_unique<platform::Renderer>(*target,
                                                      platform::Renderer::Options{.fonts = GameFonts(), .surface = {}});
    }
    renderer->Draw(*runtime_, platform::Letterbox::Whole(target->width(), target->height()));
    window->ShowPicture(*target->surface());
    window->Present();
    // The title changes at most about four times a second, not with every frame.
    if (now - titled > std::chrono::milliseconds(250)) {
      titled = now;
      window->SetTitle(PlaybackTitle(*playback_, runtime_->clock().time(), speed, paused));
    }
    std::this_thread::sleep_until(now + Seconds(kFrameSeconds));
  }
  return ReportPlayback();
}

}  // namespace app
