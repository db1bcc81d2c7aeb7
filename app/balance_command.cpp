#include "app/balance_command.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/balance_level.h"
#include "app/balance_report.h"
#include "app/cli_parse.h"
#include "app/config_check.h"
#include "app/output_path.h"
#include "app/remote_values_file.h"
#include "engine/core/log.h"
#include "game/data/level_cycle.h"

namespace app {

namespace {

constexpr int kMaxRuns = 100000;

int Cores() { return std::max(1u, std::thread::hardware_concurrency()); }

int UsageError(const std::string& message) {
  std::fprintf(stderr, "pebblemoor balance: %s\n", message.c_str());
  return 2;
}

// Plays every level on `jobs` threads. Each level goes to the slot of its
// place in the list, so the order of the results never depends on which
// worker finished first.
std::vector<BalanceLevel> PlayAll(int runs, std::uint64_t seed, int jobs, const platform::ConfigValues* values) {
  std::vector<BalanceLevel> levels(static_cast<std::size_t>(runs) * kLevelsInCycle);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < levels.size(); i = next++) {
      const int index = static_cast<int>(i) / runs;
      const int run = static_cast<int>(i) % runs;
      levels[i] = PlayBalanceLevel(index, run, seed, values);
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < jobs; ++j) workers.emplace_back(work);
  for (std::thread& w : workers) w.join();
  return levels;
}

}  // namespace

int RunBalance(int argc, char** argv) {
  std::string remoteValues, csvPath, plotPath;
  int runs = 20;
  std::uint64_t seed = 1;
  int jobs = Cores();
  CLI::App cli{engine::Str("The autoplay bot plays every level index 0..", kLevelsInCycle - 1,
                           " headless, RUNS times each, and the win rate, the median and 90th-percentile game "
                           "seconds, throws, hits and damage taken are printed per index."),
               "pebblemoor balance"};
  cli.add_option("--remote-values", remoteValues,
                 "Play the level table of this remote-values file (a JSON object of key -> value, as the "
                 "remote-configuration service answers) rather than the built-in one");
  cli.add_option("--runs", runs, "Levels played per level index (default 20)");
  cli.add_option("--seed", seed, "Seed of the whole run: the same seed plays the same levels (default 1)");
  cli.add_option("--jobs", jobs, "Worker threads, 1 to the number of cores (default: the number of cores)");
  cli.add_option("--csv", csvPath, "Also write one CSV line per level played to this file");
  cli.add_option("--plot", plotPath, "Also draw a PNG chart of the win rate and duration per index to this file");
  if (const std::optional<int> exitCode = ParseArguments(cli, argc, argv)) return *exitCode;
  if (runs < 1 || runs > kMaxRuns) return UsageError("--runs must be 1 to " + std::to_string(kMaxRuns));
  if (jobs < 1 || jobs > Cores()) {
    return UsageError("--jobs must be 1 to " + std::to_string(Cores()) + ", the number of cores here");
  }
  for (const std::string* path : {&csvPath, &plotPath}) {
    if (path->empty()) continue;
    if (const std::string why = UnwritableReason(*path); !why.empty()) return UsageError("cannot write " + why);
  }

  std::optional<platform::ConfigValues> values;
  if (!remoteValues.empty()) {
    RemoteValuesFile file = ReadRemoteValuesFile(remoteValues);
    if (file.outcome == RemoteValuesFile::Outcome::Unreadable) return UsageError(file.error);
    if (file.outcome == RemoteValuesFile::Outcome::Rejected) {
      std::fprintf(stderr, "pebblemoor balance: %s\n", file.error.c_str());
      return 1;
    }
    // Played as the game would play it, fallbacks and all; say so.
    if (const std::size_t problems = CheckRemoteValues(file.values).size(); problems > 0) {
      std::fprintf(stderr,
                   "pebblemoor balance: %zu value%s in '%s' the game would not take as %s; playing what it would "
                   "use instead (see: pebblemoor check-config '%s')\n",
                   problems, problems == 1 ? "" : "s", remoteValues.c_str(), problems == 1 ? "it is" : "they are",
                   remoteValues.c_str());
    }
    values = std::move(file.values);
  }

  const std::string table = remoteValues.empty() ? "built-in level table" : "remote values of " + remoteValues;
  std::printf("balance: %d run%s per level index, seed %llu, %d job%s, %s\n", runs, runs == 1 ? "" : "s",
              static_cast<unsigned long long>(seed), jobs, jobs == 1 ? "" : "s", table.c_str());
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const std::vector<BalanceLevel> levels = PlayAll(runs, seed, jobs, values ? &*values : nullptr);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const std::vector<BalanceIndex> indices = SummariseBalance(levels);
  std::printf("%s", BalanceTable(indices).c_str());
  double levelWall = 0.0, levelCpu = 0.0, gameSeconds = 0.0;
  for (const BalanceLevel& l : levels) {
    levelWall += l.wallSeconds;
    levelCpu += l.cpuSeconds;
    if (l.finished) gameSeconds += l.result.seconds;
  }
  const double per30 = gameSeconds > 0 ? 30.0 / gameSeconds : 0.0;
  std::printf(
      "%zu levels in %.1f s of wall time on %d job%s; per 30 s of game time a level took %.3f s of wall "
      "time and %.3f s of processor time, its screens included\n",
      levels.size(), wall, jobs, jobs == 1 ? "" : "s", levelWall * per30, levelCpu * per30);

  int exitCode = 0;
  if (!csvPath.empty()) {
    std::ofstream csv(csvPath, std::ios::binary | std::ios::trunc);
    csv << BalanceCsv(levels);
    if (!csv.flush()) {
      std::fprintf(stderr, "pebblemoor balance: cannot write '%s'\n", csvPath.c_str());
      exitCode = 1;
    }
  }
  if (!plotPath.empty()) {
    std::string error;
    const std::string title =
        "Pebblemoor balance: " + std::to_string(runs) + " runs per index, seed " + std::to_string(seed) + ", " + table;
    if (!WriteBalancePlot(indices, title, plotPath, &error)) {
      std::fprintf(stderr, "pebblemoor balance: cannot write the chart: %s\n", error.c_str());
      exitCode = 1;
    }
  }
  return exitCode;
}

}  // namespace app
