// balance-merge on a million levels (100 000 runs per level index) split in
// four shards, as a designer merges a cluster's run: the files read, checked
// line by line against their run, joined, the table printed and the whole
// run's CSV written.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/balance_csv.h"
#include "app/balance_merge_command.h"

namespace {

constexpr int kRuns = 100000;
constexpr int kShards = 4;

// Shard files of a run that was never played: levels with plausible figures.
std::vector<std::string> WriteShards(const std::filesystem::path& folder) {
  app::BalanceRun run;
  run.runs = kRuns;
  run.seed = 1;
  run.values = "0123456789abcdef";
  run.about = "built-in level table";
  std::vector<std::string> files;
  for (int k = 0; k < kShards; ++k) {
    std::vector<app::BalanceLevel> levels;
    for (const app::LevelSlot& slot : app::BalanceShardSlots(kRuns, {k, kShards})) {
      app::BalanceLevel l;
      l.index = slot.index;
      l.run = slot.run;
      l.seed = app::BalanceLevelSeed(run.seed, slot.index, slot.run);
      l.finished = true;
      l.result.won = slot.run % 5 != 0;
      l.result.seconds = 10.0 + (slot.run % 997) * 0.061;
      l.result.throws = 2 + slot.run % 9;
      l.result.hits = 1 + slot.run % 7;
      l.result.damage = slot.run % 6;
      levels.push_back(l);
    }
    files.push_back((folder / ("shard-" + std::to_string(k) + ".csv")).string());
    std::ofstream(files.back(), std::ios::binary) << app::BalanceShardCsv(run, {k, kShards}, levels);
  }
  return files;
}

void BM_MergeMillionLevels(benchmark::State& state) {
  // A folder of this run's own: two runs at once (engineers sharing a
  // machine) must not write each other's shards.
  std::string pattern = (std::filesystem::temp_directory_path() / "pebblemoor-bench-merge-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("cannot make a folder for the shards");
    return;
  }
  const std::filesystem::path folder = pattern;
  std::vector<std::string> args = {"balance-merge"};
  for (const std::string& file : WriteShards(folder)) args.push_back(file);
  args.push_back("--csv");
  args.push_back((folder / "all.csv").string());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  int exitCode = 0;
  for (auto _ : state) {
    exitCode = app::RunBalanceMerge(static_cast<int>(argv.size()), argv.data());
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (exitCode != 0) state.SkipWithError("the merge refused the shards");
  state.counters["rows"] = static_cast<double>(kRuns) * 10;
}
BENCHMARK(BM_MergeMillionLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
