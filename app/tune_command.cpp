/*
 * Tunes the level table one index at a time and writes the result as remote values. The arguments
 * and target file are checked first, then the built-in table is loaded and each index is handed to
 * TuneLevelIndex with an evaluator that plays batches of candidate entries. The chosen entry goes
 * back into the shared table before the next index starts, so the table turns from built-in to
 * tuned as the loop runs. The finished table is checked, written and, on request, drawn as a
 * chart.
 */
#include "app/tune_command.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/balance_level.h"
#include "app/balance_run.h"
#include "app/cli_parse.h"
#include "app/config_check.h"
#include "app/index_chart.h"
#include "app/level_recorder.h"
#include "app/level_tuner.h"
#include "app/loaded_config.h"
#include "app/output_path.h"
#include "app/printf_text.h"
#include "app/tune_target.h"
#include "engine/files/whole_file.h"
#include "engine/json/outside_json.h"
#include "game/config/enemy_level_container.h"
#include "game/config/level_enemy_table.h"
#include "game/config/remote_config.h"

namespace app {

namespace {

// A target file is a few hundred bytes; one far larger is not one.
constexpr std::size_t kMaxTargetBytes = 1u << 20;

int UsageError(const std::string& message) {
  std::fprintf(stderr, "pebblemoor tune: %s\n", message.c_str());
  return 2;
}

// The digest of a level's outcome, folded into `hash` (FNV-1a).
void Fold(std::uint64_t& hash, const BalanceLevel& l) {
  // Seconds enter as whole milliseconds, so 12.3456 s folds in as 12346 and the digest works on
  // integers alone.
  const long long fields[] = {l.finished,      l.result.won,  std::llround(l.result.seconds * 1000.0),
                              l.result.throws, l.result.hits, l.result.damage};
  for (const long long f : fields) {
    hash ^= static_cast<std::uint64_t>(f);
    // Multiplying after each xor makes the digest depend on order, so every candidate's runs must
    // be folded in the same sequence for their digests to be comparable.
    hash *= 0x100000001B3ull;
  }
}

// The remote values that play `table`: its text under the table's key, as
// the remote-configuration service would serve it.
platform::ConfigValues ValuesOf(const std::vector<LevelEnemyData>& table) {
  return {{LevelEnemyTable::kTableKey, EnemyLevelContainer::JsonEncode(table)}};
}

// What each index plays with under the built-in configuration; empty when it
// did not load.
std::vector<LevelEnemyData> TableInForce() {
  std::vector<LevelEnemyData> table;
  // Empty values leave the built-in configuration as it is. The table may be unfilled when loading
  // fails, so it counts only if loaded is true; the caller tells failure by the size.
  const bool loaded = WithLoadedConfig({}, [&](RemoteConfig& config) {
    for (int index = 0; index < kLevelsInCycle; ++index) {
      table.push_back(LevelEnemyTable::Resolve(config.levelEnemyDatas, index, [](const std::string&) {}));
    }
  });
  return loaded ? table : std::vector<LevelEnemyData>{};
}

std::string EntryColumns(const LevelEnemyData& e) {
  // The widths line up with the header RunTune prints; change both together. Throw times of 0.5
  // and 8 come out as 0.5-8.0.
  return PrintfText("%6.0f  %5d  %6.0f  %4.1f-%-4.1f", e.health, e.amountBombEnemy, e.dame, e.minTimeThrow,
                    e.maxTimeThrow);
}

bool WritePlot(const std::vector<IndexTuning>& tuned, const std::string& title, const std::string& path,
               std::string* error) {
  std::vector<std::string> kinds;
  // Kinds go in by position but bars by t.index, so tuned must hold the indices in order from 0,
  // as RunTune's loop fills it.
  for (const IndexTuning& t : tuned) kinds.push_back(LevelRecorder::KindName(t.index));
  const std::unique_ptr<IndexChart> chart = IndexChart::Create(title, kinds, error);
  if (!chart) return false;
  const IndexChart::Panel wins{140, 780};
  chart->Axes(wins, 100.0, "%", "Win rate achieved (bar; orange: out of reach) and asked for (mark)");
  for (const IndexTuning& t : tuned) {
    // Rates are drawn as fractions of the axis: 63 % achieved against 65 asked gives a bar to
    // 0.63, a mark at 0.65 and the label at 0.66.
    chart->Bar(wins, t.index, t.achieved.winRate / 100.0, t.reached ? IndexChart::kGreen : IndexChart::kRed);
    chart->Mark(wins, t.index, t.target / 100.0, IndexChart::kInk);
    // Above the bar and the mark, whichever is higher, so neither hides it.
    chart->Label(wins, t.index, std::max(t.achieved.winRate, t.target) / 100.0 + 0.01,
                 ChartNumber(std::round(t.achieved.winRate)) + "%");
  }
  chart->Caption("level index");
  return chart->Save(path, error);
}

}  // namespace

int RunTune(int argc, char** argv) {
  std::string targetPath, outPath, plotPath;
  int runs = 200;
  std::uint64_t seed = 1;
  int jobs = CoreCount();
  CLI::App cli{
      "Searches the level table for the bot's win rate per level index that the target file asks for, and "
      "writes the table found as a remote-values file.",
      "pebblemoor tune"};
  cli.add_option("--target", targetPath, "The target file: a win rate per level index, and bounds per field")
      ->required();
  cli.add_option("--out", outPath, "Write the tuned level table to this remote-values file")->required();
  cli.add_option("--runs", runs, "Levels played per candidate entry (default 200)");
  cli.add_option("--seed", seed, "Seed of the levels: balance plays the same ones with the same seed (default 1)");
  cli.add_option("--jobs", jobs, "Worker threads, 1 to the number of cores (default: the number of cores)");
  cli.add_option("--plot", plotPath, "Also draw a PNG chart of the target and achieved win rate per index");
  if (const std::optional<int> exitCode = ParseArguments(cli, argc, argv)) return *exitCode;
  if (runs < 1 || runs > BalanceRun::kMaxRuns) {
    return UsageError("--runs must be 1 to " + std::to_string(BalanceRun::kMaxRuns));
  }
  if (jobs < 1 || jobs > CoreCount()) {
    return UsageError("--jobs must be 1 to " + std::to_string(CoreCount()) + ", the number of cores here");
  }
  // Checked before the search, since playing every candidate takes long and a bad path would
  // otherwise show only at the end.
  if (const std::string why = UnwritableOutputs({outPath, plotPath}); !why.empty()) return UsageError(why);
  std::string why;
  const std::optional<std::string> text = engine::ReadWholeFile(targetPath, kMaxTargetBytes, &why);
  if (!text) return UsageError(why);
  const std::optional<TuneTarget> target = ReadTuneTarget(*text, &why);
  if (!target) return UsageError("the target file '" + targetPath + "' " + why);

  std::vector<LevelEnemyData> table = TableInForce();
  if (table.size() != static_cast<std::size_t>(kLevelsInCycle)) {
    std::fprintf(stderr, "pebblemoor tune: the built-in configuration did not load\n");
    return 1;
  }
  std::printf("tune: the targets of %s, %d run%s per candidate, seed %llu, %d job%s, from the built-in level table\n",
              targetPath.c_str(), runs, runs == 1 ? "" : "s", static_cast<unsigned long long>(seed), jobs,
              jobs == 1 ? "" : "s");
  std::printf("index  kind       target  achieved  health  bombs  damage  throw s    candidates\n");
  std::fflush(stdout);

  const auto start = std::chrono::steady_clock::now();
  std::vector<IndexTuning> tuned;
  int evaluations = 0;
  for (int index = 0; index < kLevelsInCycle; ++index) {
    // Plays every candidate for this index and returns one evaluation each, in the same order. It
    // captures table and index by reference, so it is valid only within this pass of the loop.
    const TuneEvaluator evaluate = [&](const std::vector<LevelEnemyData>& candidates) {
      std::vector<platform::ConfigValues> values;
      values.reserve(candidates.size());
      for (const LevelEnemyData& c : candidates) {
        // Each candidate is played as a full table that differs in this one entry; indices tuned
        // earlier already hold their chosen entries.
        std::vector<LevelEnemyData> candidateTable = table;
        candidateTable[static_cast<std::size_t>(index)] = c;
        values.push_back(ValuesOf(candidateTable));
      }
      std::vector<LevelSlot> slots;
      for (const platform::ConfigValues& v : values) {
        // Slots point into values, which must be complete and stay unmoved until the levels are
        // played; a reallocation would leave the pointers dangling.
        for (int run = 0; run < runs; ++run) slots.push_back({index, run, &v});
      }
      // All candidates share the seed and the same index and run pairs, so they meet the same
      // levels and differ by their entry, not by luck.
      const std::vector<BalanceLevel> levels = PlayBalanceLevels(slots, seed, jobs, nullptr);
      std::vector<TuneEvaluation> out(candidates.size());
      for (std::size_t c = 0; c < candidates.size(); ++c) {
        int finished = 0, won = 0;
        out[c].outcomes = 0xCBF29CE484222325ull;
        for (int run = 0; run < runs; ++run) {
          // Levels lie candidate by candidate: with 200 runs, run 5 of candidate 2 is at 2 * 200 +
          // 5 = 405. This must match the order in which slots was filled.
          const BalanceLevel& l = levels[c * static_cast<std::size_t>(runs) + static_cast<std::size_t>(run)];
          finished += l.finished ? 1 : 0;
          won += l.finished && l.result.won ? 1 : 0;
          Fold(out[c].outcomes, l);
        }
        // Unfinished levels count neither as won nor as played: 133 wins in 190 finished of 200
        // runs give 70 %, and none finished gives 0 instead of a division by zero.
        out[c].winRate = finished > 0 ? 100.0 * won / finished : 0.0;
      }
      return out;
    };
    const TuneTarget::Level& asked = target->levels[static_cast<std::size_t>(index)];
    IndexTuning t = TuneLevelIndex(index, asked.winRate, target->tolerance, asked.bounds,
                                   table[static_cast<std::size_t>(index)], evaluate);
    evaluations += t.evaluations;
    // lv is not tuned: the entry keeps the one it had, whatever the tuner returned.
    t.chosen.lv = table[static_cast<std::size_t>(index)].lv;
    table[static_cast<std::size_t>(index)] = t.chosen;
    std::printf("%5d  %-9s  %5.0f%%  %7.0f%%  %s  %10d\n", index, LevelRecorder::KindName(index), t.target,
                t.achieved.winRate, EntryColumns(t.chosen).c_str(), t.evaluations);
    if (!t.reached) std::printf("       index %d cannot reach %.0f%%: %s\n", index, t.target, t.why.c_str());
    std::fflush(stdout);
    tuned.push_back(std::move(t));
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::string missed;
  for (const IndexTuning& t : tuned) {
    if (!t.reached) missed += (missed.empty() ? "" : ", ") + std::to_string(t.index);
  }
  if (missed.empty()) {
    std::printf("tune: every index within %g points of its target\n", target->tolerance);
  } else {
    std::printf("tune: out of reach within %g points: index %s (the closest entries found are written)\n",
                target->tolerance, missed.c_str());
  }
  std::printf("tune: %d candidates evaluated (%lld levels) in %.1f s of wall time on %d job%s\n", evaluations,
              static_cast<long long>(evaluations) * runs, wall, jobs, jobs == 1 ? "" : "s");

  const platform::ConfigValues values = ValuesOf(table);
  const std::vector<ConfigProblem> problems = CheckRemoteValues(values);
  for (const ConfigProblem& p : problems) std::fprintf(stderr, "pebblemoor tune: %s\n", p.problem.c_str());
  nlohmann::ordered_json file = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) file[key] = value;
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out << file.dump(2) << "\n";
  // A failed open or write leaves the stream in a failed state that later writes do not clear, so
  // this one test after flushing covers them all.
  if (!out.flush()) {
    std::fprintf(stderr, "pebblemoor tune: cannot write '%s'\n", outPath.c_str());
    return 1;
  }
  std::printf("tune: wrote %s%s; balance plays it with --remote-values %s --runs %d --seed %llu\n", outPath.c_str(),
              problems.empty() ? ", which check-config takes as it is" : "", outPath.c_str(), runs,
              static_cast<unsigned long long>(seed));
  // Success needs every target reached and no problem from the check; the file is written in
  // either case.
  int exitCode = missed.empty() && problems.empty() ? 0 : 1;
  // The chart comes last, so if it fails the values file is already in place and only the exit
  // code changes.
  if (!plotPath.empty()) {
    std::string error;
    const std::string title =
        PrintfText("Pebblemoor tune: %d runs per candidate, seed %llu", runs, static_cast<unsigned long long>(seed));
    if (!WritePlot(tuned, title, plotPath, &error)) {
      std::fprintf(stderr, "pebblemoor tune: cannot write the chart: %s\n", error.c_str());
      exitCode = 1;
    }
  }
  return exitCode;
}

}  // namespace app
