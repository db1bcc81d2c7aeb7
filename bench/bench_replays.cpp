// What recording and verifying replays cost, as a user gets them:
// - BM_RecordingCost: a level under way, played by the bot, recorded as a
//   run records it: what a frame of play costs, and what recording adds to
//   it (a few operations a frame, a state check every 60 frames of game
//   time), as a share of the frame.
// - BM_LevelReplays: whole headless levels kept as the balance tool's
//   --replays keeps them: a level's replay per 30 s of its game time.
// - BM_VerifyHundredLevels: the game's own run (GameApp, as main makes it)
//   of 100 autoplay levels, played plain, played with --record, and the
//   recording verified with --replay --headless: verification against plain
//   play, and recording against it too.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/balance_level.h"
#include "app/frame_time.h"
#include "app/game_app.h"
#include "app/level_players.h"
#include "app/replay/replay_recorder.h"
#include "app/replay/replay_sinks.h"
#include "app/replay/replay_start.h"
#include "app/scratch_folder.h"
#include "content/app_identity.h"
#include "content/deployment_defaults.h"
#include "content/scenes.h"
#include "engine/runtime/runtime.h"
#include "game/data/level_cycle.h"
#include "platform/settings/deployment.h"

namespace {

constexpr int kRunsPerIndex = 5;
// Frames of game time between two state checks at time scale 1.
constexpr double kFramesPerCheck = 60.0;

template <class F>
double SecondsOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RecordingCost(benchmark::State& state) {
  const app::ScratchFolder folder("pebblemoor-bench-recording");
  engine::RuntimeOptions options;
  content::ApplyAppIdentity(options.device);
  options.device.dataFolder = options.device.cacheFolder = folder.path();
  options.seed = 3;
  engine::Runtime runtime(std::move(options));
  platform::Deployment::Of(runtime).settings = content::DefaultDeploymentSettings();
  content::RegisterContent(runtime);
  app::replay::ReplayMemorySink memory;
  app::replay::ReplayRecorder recorder(runtime);
  recorder.AddSink(memory);
  recorder.Start(app::replay::CaptureStart(runtime, 3, 0));
  if (!runtime.scenes().Load(content::kStartScene)) state.SkipWithError("no start scene");
  app::AddLevelPlayers(runtime, 1, true, 3, nullptr, nullptr);
  // Into the level: the start-up, the screens, the loadout and a few seconds
  // of the fight.
  for (int f = 0; f < 60 * 12; ++f) runtime.Tick(app::kFrameSeconds);

  constexpr int kFrames = 1200, kCalls = 200000, kChecks = 20000;
  double frame = 0.0, operations = 0.0, checks = 0.0;
  for (auto _ : state) {
    frame += SecondsOf([&] {
      for (int f = 0; f < kFrames; ++f) runtime.Tick(app::kFrameSeconds);
    });
    // Game time stands still here, so these record frames and take no check.
    operations += SecondsOf([&] {
      for (int f = 0; f < kCalls; ++f) recorder.Frame(app::kFrameSeconds);
    });
    checks += SecondsOf([&] {
      for (int c = 0; c < kChecks; ++c) {
        recorder.Frame(app::kFrameSeconds);
        recorder.Check();
      }
    });
  }
  const double perFrame = frame / kFrames;
  const double perOperation = operations / kCalls;
  const double perCheck = checks / kChecks - perOperation;
  state.counters["frame_us"] = perFrame * 1e6;
  state.counters["check_us"] = perCheck * 1e6;
  state.counters["recording_pct_of_frame"] = 100.0 * (perOperation + perCheck / kFramesPerCheck) / perFrame;
}
BENCHMARK(BM_RecordingCost)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LevelReplays(benchmark::State& state) {
  const app::ScratchFolder folder("pebblemoor-bench-replays");
  const app::BalanceReplays replays{folder.path(), app::replay::KeepLevels::All};
  double bytes = 0.0, game = 0.0, largest = 0.0;
  for (auto _ : state) {
    for (int run = 0; run < kRunsPerIndex; ++run) {
      for (int index = 0; index < kLevelsInCycle; ++index) {
        const app::BalanceLevel level = app::PlayBalanceLevel(index, run, 2, nullptr, &replays);
        if (!level.finished || level.replayPath.empty()) continue;
        const double size = static_cast<double>(std::filesystem::file_size(level.replayPath));
        bytes += size;
        game += level.result.seconds;
        // Scaled by the fight's own seconds: the start-up and the screens
        // around it count against a short level.
        largest = std::max(largest, size / 1024.0 * 30.0 / level.result.seconds);
      }
    }
  }
  state.counters["kb_per_30s"] = game > 0.0 ? bytes / 1024.0 * 30.0 / game : 0.0;
  state.counters["largest_kb_per_30s"] = largest;
}
BENCHMARK(BM_LevelReplays)->Iterations(1)->Unit(benchmark::kMillisecond);

// One run of the game as main starts it, its output thrown away; wall seconds.
double RunGame(app::CommandLine commandLine) {
  const int out = dup(1), err = dup(2), null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  dup2(null, 2);
  const auto start = std::chrono::steady_clock::now();
  app::GameApp(std::move(commandLine)).Run();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  dup2(out, 1);
  dup2(err, 2);
  for (int fd : {out, err, null}) close(fd);
  return seconds;
}

void BM_VerifyHundredLevels(benchmark::State& state) {
  double play = 0.0, record = 0.0, verify = 0.0;
  for (auto _ : state) {
    const app::ScratchFolder folder("pebblemoor-bench-verify");
    app::CommandLine run;
    run.headless = run.autoplay = true;
    run.levels = 100;
    run.seed = 6;
    run.dataDir = folder.path() + "/plain";
    play += RunGame(run);
    run.dataDir = folder.path() + "/recorded";
    run.recordPath = folder.path() + "/run.pmreplay";
    record += RunGame(run);
    app::CommandLine check;
    check.headless = true;
    check.replayPath = run.recordPath;
    verify += RunGame(check);
  }
  state.counters["play_s"] = play;
  state.counters["verify_per_play"] = verify / play;
  state.counters["record_per_play"] = record / play;
}
BENCHMARK(BM_VerifyHundredLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
