#include "app/balance_level.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>

#include <stdlib.h>
#include <time.h>

#include "app/level_players.h"
#include "content/app_identity.h"
#include "content/deployment_defaults.h"
#include "content/scenes.h"
#include "engine/runtime/runtime.h"
#include "game/data/user_data_constants.h"
#include "platform/cloud/embedded_remote_config_service.h"
#include "platform/settings/deployment.h"

namespace app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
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

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A data folder of its own for one level, removed with it: the analytics,
// notification and id files of one installation.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pebblemoor-balance-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::uint64_t BalanceLevelSeed(std::uint64_t seed, int index, int run) {
  return SplitMix(SplitMix(SplitMix(seed) ^ static_cast<std::uint64_t>(index)) ^ static_cast<std::uint64_t>(run));
}

BalanceLevel PlayBalanceLevel(int index, int run, std::uint64_t seed, const platform::ConfigValues* values) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuSeconds();
  BalanceLevel level;
  level.index = index;
  level.run = run;
  level.seed = BalanceLevelSeed(seed, index, run);
  const ScratchFolder folder;
  if (folder.path().empty()) return level;

  engine::RuntimeOptions options;
  content::ApplyAppIdentity(options.device);
  options.device.dataFolder = folder.path();
  options.device.cacheFolder = folder.path();
  options.seed = level.seed;
  engine::Runtime runtime(std::move(options));
  platform::Deployment::Of(runtime).settings = content::DefaultDeploymentSettings();
  if (values) {
    runtime.AddSystemAs<platform::RemoteConfigService, platform::EmbeddedRemoteConfigService>(runtime, *values);
  }
  content::RegisterContent(runtime);

  runtime.prefs().SetInt(USER_DATA::CurrentLevel, index);
  if (!runtime.scenes().Load(content::kStartScene)) return level;
  bool done = false;
  LevelRecorder& flow = AddLevelPlayers(runtime, 1, true, level.seed, nullptr, [&done] { done = true; });
  for (long long frame = 0; !done && frame < kMaxFrames; ++frame) runtime.Tick(kFrameSeconds);
  if (!flow.results().empty()) {
    level.finished = true;
    level.result = flow.results().front();
    level.result.seconds = std::round(level.result.seconds * 1000.0) / 1000.0;
  }
  level.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  level.cpuSeconds = ThreadCpuSeconds() - cpuStart;
  return level;
}

int CoreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

std::vector<BalanceLevel> PlayBalanceLevels(const std::vector<LevelSlot>& slots, std::uint64_t seed, int jobs,
                                            const platform::ConfigValues* values) {
  std::vector<BalanceLevel> levels(slots.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < slots.size(); i = next++) {
      const LevelSlot& slot = slots[i];
      levels[i] = PlayBalanceLevel(slot.index, slot.run, seed, slot.values ? slot.values : values);
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < jobs; ++j) workers.emplace_back(work);
  for (std::thread& w : workers) w.join();
  return levels;
}

}  // namespace app
