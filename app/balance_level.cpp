/*
 * Plays balance levels headless with the bot, one engine runtime for each level, and spreads a
 * list of them over worker threads. PlayBalanceLevels hands out the slots; PlayBalanceLevel
 * derives the level's seed, sets up a fresh runtime, ticks it until the level reports its end or
 * the frame limit runs out, and fills in a BalanceLevel. The workers here share the slot counter,
 * the inputs they read and the result vector, in which each writes its own elements.
 */
#include "app/balance_level.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include <time.h>

#include "app/frame_time.h"
#include "app/level_players.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_recorder.h"
#include "app/replay/replay_remote_config.h"
#include "app/replay/replay_start.h"
#include "app/scratch_folder.h"
#include "content/app_identity.h"
#include "content/deployment_defaults.h"
#include "content/scenes.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/data/user_data_constants.h"
#include "platform/cloud/embedded_remote_config_service.h"
#include "platform/files/atomic_file.h"
#include "platform/settings/deployment.h"

namespace app {

namespace {

// The bot gives up on a level after 300 s of game time; the start-up and the
// loading screens come on top. Past this the run is stuck for good.
constexpr long long kMaxFrames = 60LL * 60 * 8;

// Processor time of the calling thread: what a level costs, whatever else
// the machine is doing.
double ThreadCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each step can be undone (an addition, xor-shifts, odd multipliers), so two different inputs
// never give the same output.
std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The level's replay, when its outcome is one to keep: the whole of its
// run, a fresh installation's, so it plays alone.
std::string KeepReplay(const BalanceLevel& level, const BalanceReplays& replays, const std::string& bytes) {
  const bool won = level.finished && level.result.won;
  // With Won, a lost or stuck level leaves here; with Lost, a won one does. A stuck level has
  // `won` false, so Lost keeps it.
  if (replays.keep != replay::KeepLevels::All && (replays.keep == replay::KeepLevels::Won) != won) return {};
  const char* outcome = !level.finished ? "stuck" : won ? "won" : "lost";
  const std::string path = engine::Str(replays.folder, "/balance-seed", level.seed, "-index", level.index, "-run",
                                       level.run, "-", outcome, replay::kReplayExtension);
  std::string why;
  // A failed write costs just the replay: the level keeps its result and its path stays empty.
  if (!platform::WriteFileAtomically(path, bytes, &why)) {
    engine::log::Error("balance: cannot keep a level's replay: " + why);
    return {};
  }
  return path;
}

}  // namespace

std::uint64_t BalanceLevelSeed(std::uint64_t seed, int index, int run) {
  // Mixing between the xors keeps the numbers apart: a plain seed ^ index ^ run would give index
  // 2, run 3 the same seed as index 3, run 2.
  return SplitMix(SplitMix(SplitMix(seed) ^ static_cast<std::uint64_t>(index)) ^ static_cast<std::uint64_t>(run));
}

BalanceLevel PlayBalanceLevel(int index, int run, std::uint64_t seed, const platform::ConfigValues* values,
                              const BalanceReplays* replays) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuSeconds();
  BalanceLevel level;
  level.index = index;
  level.run = run;
  level.seed = BalanceLevelSeed(seed, index, run);
  // Declared before the runtime, so it is destroyed after it and the folder outlasts the runtime's
  // last use of it.
  const ScratchFolder folder("pebblemoor-balance");
  // The level goes back unfinished, with its index, run and seed set but its times still 0.
  if (folder.path().empty()) return level;

  engine::RuntimeOptions options;
  content::ApplyAppIdentity(options.device);
  options.device.dataFolder = folder.path();
  options.device.cacheFolder = folder.path();
  options.seed = level.seed;
  // Made before the runtime, so they outlive the service that notes answers.
  replay::ReplayMemorySink recording;
  // Stays null without `replays`, which the checks below go by. It is filled after the runtime is
  // made, because its constructor takes the runtime.
  std::unique_ptr<replay::ReplayRecorder> recorder;
  engine::Runtime runtime(std::move(options));
  platform::Deployment::Of(runtime).settings = content::DefaultDeploymentSettings();
  if (replays) {
    recorder = std::make_unique<replay::ReplayRecorder>(runtime);
    recorder->AddSink(recording);
    runtime.InstallSystemAs<platform::RemoteConfigService>(std::make_unique<replay::RecordedRemoteConfig>(
        values ? std::make_unique<platform::EmbeddedRemoteConfigService>(runtime, *values)
               : platform::RemoteConfigService::Make(runtime),
        [&recorder](const replay::ServiceAnswer& answer) { recorder->Service(answer); }));
  } else if (values) {
    runtime.AddSystemAs<platform::RemoteConfigService, platform::EmbeddedRemoteConfigService>(runtime, *values);
  }
  content::RegisterContent(runtime);

  runtime.prefs().SetInt(USER_DATA::CurrentLevel, index);
  if (recorder) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    replay::ReplayStart begin =
        replay::CaptureStart(runtime, level.seed, std::chrono::duration_cast<std::chrono::seconds>(now).count());
    begin.autoplay = true;
    begin.levels = 1;
    recorder->Start(begin);
  }
  if (!runtime.scenes().Load(content::kStartScene)) return level;
  bool done = false;
  LevelRecorder& flow = AddLevelPlayers(runtime, 1, true, level.seed, nullptr, [&done] { done = true; });
  // Ends when the callback sets `done` or after 60 * 60 * 8 = 28,800 frames, so a stuck bot cannot
  // hold its worker for ever.
  for (long long frame = 0; !done && frame < kMaxFrames; ++frame) {
    runtime.Tick(kFrameSeconds);
    if (recorder) recorder->Frame(kFrameSeconds);
  }
  if (!flow.results().empty()) {
    level.finished = true;
    level.result = flow.results().front();
    // For example, 83.45678 s becomes 83456.78, then 83457, then 83.457.
    level.result.seconds = std::round(level.result.seconds * 1000.0) / 1000.0;
  }
  if (recorder) {
    recorder->Finish();
    // Comes after the result is filled in and the recorder finished, since it chooses by the
    // outcome and writes the recorded bytes.
    level.replayPath = KeepReplay(level, *replays, recording.Bytes());
  }
  // Taken while the runtime is still alive, so its tear-down is not counted.
  level.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  level.cpuSeconds = ThreadCpuSeconds() - cpuStart;
  return level;
}

// hardware_concurrency may return 0 when the count is unknown; the answer is then one.
int CoreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

std::vector<BalanceLevel> PlayBalanceLevels(const std::vector<LevelSlot>& slots, std::uint64_t seed, int jobs,
                                            const platform::ConfigValues* values, const BalanceReplays* replays) {
  // Sized up front, so the workers write to separate elements and the vector never moves under
  // them.
  std::vector<BalanceLevel> levels(slots.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // next++ gives each index to one worker, which comes back for another when its level ends, so
    // a long level holds up no other thread.
    for (std::size_t i = next++; i < slots.size(); i = next++) {
      const LevelSlot& slot = slots[i];
      levels[i] = PlayBalanceLevel(slot.index, slot.run, seed, slot.values ? slot.values : values, replays);
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < jobs; ++j) workers.emplace_back(work);
  // The workers use this function's locals by reference, so they must all end before it returns.
  for (std::thread& w : workers) w.join();
  return levels;
}

}  // namespace app
