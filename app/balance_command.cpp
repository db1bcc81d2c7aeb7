/*
 * Checks the arguments, the output paths and the remote values first, so that a mistake is
 * reported before a level is played, then plays the levels on worker threads, sums them up and
 * writes the outputs. `run` describes the run and travels on into the shard CSV and the outputs.
 * `values` stays empty for the built-in level table and is lent as a pointer to the fingerprint,
 * the playing and the economy, so it has to outlive all three. The list of levels played feeds the
 * table, the timings, the replay count and the CSV.
 */
#include "app/balance_command.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/balance_csv.h"
#include "app/balance_level.h"
#include "app/balance_report.h"
#include "app/balance_run.h"
#include "app/cli_parse.h"
#include "app/config_check.h"
#include "app/economy_report.h"
#include "app/output_path.h"
#include "app/printf_text.h"
#include "app/remote_values_file.h"
#include "engine/core/log.h"
#include "game/data/level_cycle.h"

namespace app {

namespace {

// The economy follows a player through the first levels of a career.
constexpr int kEconomyLevels = 50;

// Hands back the exit code, so that a check can report and leave in a single return statement.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "pebblemoor balance: %s\n", message.c_str());
  return 2;
}

}  // namespace

int RunBalance(int argc, char** argv) {
  // The parser writes straight into these variables, so what they hold here is the default of an
  // option that is not given. For the paths and the shard, empty means not asked for.
  std::string remoteValues, csvPath, plotPath, shardText, replaysFolder, keep = "lost";
  BalanceRun run;
  int jobs = CoreCount();
  bool economy = false;
  CLI::App cli{engine::Str("The autoplay bot plays every level index 0..", kLevelsInCycle - 1,
                           " headless, RUNS times each, and the win rate, the median and 90th-percentile game "
                           "seconds, throws, hits and damage taken are printed per index."),
               "pebblemoor balance"};
  cli.add_option("--remote-values", remoteValues,
                 "Play the level table of this remote-values file (a JSON object of key -> value, as the "
                 "remote-configuration service answers) rather than the built-in one")
      ->option_text("FILE");
  cli.add_option("--runs", run.runs,
                 engine::Str("Levels played per level index, 1 to ", BalanceRun::kMaxRuns, " (default 20)"))
      ->option_text("N");
  cli.add_option("--seed", run.seed,
                 "Seed of the whole run, a whole number from 0: the same seed plays the same levels (default 1)")
      ->option_text("S");
  cli.add_option("--jobs", jobs, "Worker threads, 1 to the number of cores (default: the number of cores)")
      ->option_text("J");
  cli.add_option("--csv", csvPath, "Also write one CSV line per level played to this file")->option_text("FILE");
  cli.add_option("--plot", plotPath, "Also draw a PNG chart of the win rate and duration per index to this file")
      ->option_text("FILE.png");
  cli.add_option("--shard", shardText,
                 "Play only shard K of N of the run (its levels numbered K, K+N, K+2N, ...), into the --csv "
                 "file that pebblemoor balance-merge joins with the other shards")
      ->option_text("K/N");
  cli.add_flag("--economy", economy,
               "Also print the economy of the first 50 levels: the coins a player earns without videos and with "
               "the bot's video habits, the wheel's share, and when each item is bought; --csv then holds it");
  CLI::Option* replays = cli.add_option(
      "--replays", replaysFolder, "Write a replay of each level --keep names into this folder (made when missing)");
  // needs() makes --keep without --replays a parse error instead of a choice without effect.
  cli.add_option("--keep", keep, "With --replays: the levels to keep, lost (the default; stuck ones too), won or all")
      ->check(CLI::IsMember({"lost", "won", "all"}))
      ->needs(replays);
  // A value is the exit code to leave with at once; an empty optional lets the run go on.
  if (const std::optional<int> exitCode = ParseArguments(cli, argc, argv)) return *exitCode;
  // Checked ahead of the shard, whose N is compared with run.levels(), a number that depends on
  // the runs.
  if (run.runs < 1 || run.runs > BalanceRun::kMaxRuns) {
    return UsageError("--runs must be 1 to " + std::to_string(BalanceRun::kMaxRuns));
  }
  std::optional<BalanceShard> shard;
  if (!shardText.empty()) {
    std::string why;
    shard = ParseBalanceShard(shardText, &why);
    if (!shard) return UsageError(why);
    // A shard takes each Nth level, so more shards than levels would leave some with nothing: 5
    // shards of 3 levels leave two empty. N equal to the number of levels still passes, with one
    // level each.
    if (shard->n > run.levels()) {
      return UsageError("--shard " + shardText + ": the run has only " + std::to_string(run.levels()) +
                        " levels to share out");
    }
    if (csvPath.empty()) return UsageError("--shard needs --csv: the shard's CSV is what balance-merge joins");
    // The economy's CSV would also replace the shard's further down, leaving balance-merge no
    // shard line to read.
    if (economy) return UsageError("--economy reads the whole run: give it without --shard");
  }
  if (jobs < 1 || jobs > CoreCount()) {
    return UsageError("--jobs must be 1 to " + std::to_string(CoreCount()) + ", the number of cores here");
  }
  if (const std::string why = UnwritableOutputs({csvPath, plotPath}); !why.empty()) return UsageError(why);
  std::optional<BalanceReplays> kept;
  if (!replaysFolder.empty()) {
    if (const std::string why = replay::UnwritableFolderReason(replaysFolder); !why.empty()) {
      return UsageError("cannot keep replays: " + why);
    }
    // The parser has let through only the three names, so Lost merely stands in should
    // KeepLevelsNamed not know one of them.
    kept = BalanceReplays{replaysFolder, replay::KeepLevelsNamed(keep).value_or(replay::KeepLevels::Lost)};
  }

  std::optional<platform::ConfigValues> values;
  if (!remoteValues.empty()) {
    RemoteValuesFile file = ReadRemoteValuesFile(remoteValues);
    // An unreadable file counts as a wrong argument and gives 2; one that was read but rejected
    // gives 1, so a script can tell them apart.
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

  run.about = remoteValues.empty() ? "built-in level table" : "remote values of " + remoteValues;
  // Goes into the first line of a shard CSV, whose reader insists on 16 lower-case hex digits
  // here.
  run.values = BalanceValuesFingerprint(values ? &*values : nullptr);
  // Without --shard the default BalanceShard is passed, which makes the whole run one shard, so
  // both cases share the code below.
  const std::vector<LevelSlot> slots = BalanceShardSlots(run.runs, shard.value_or(BalanceShard{}));
  const std::string part =
      shard ? PrintfText("shard %d/%d (%zu of %d levels) of ", shard->k, shard->n, slots.size(), run.levels()) : "";
  std::printf("balance: %s%d run%s per level index, seed %llu, %d job%s, %s\n", part.c_str(), run.runs,
              run.runs == 1 ? "" : "s", static_cast<unsigned long long>(run.seed), jobs, jobs == 1 ? "" : "s",
              run.about.c_str());
  // Output to a file or pipe is buffered; without the flush this line could stay unseen until the
  // levels are done.
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const std::vector<BalanceLevel> levels =
      PlayBalanceLevels(slots, run.seed, jobs, values ? &*values : nullptr, kept ? &*kept : nullptr);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const std::vector<BalanceIndex> indices = SummariseBalance(levels);
  std::printf("%s", BalanceTable(indices).c_str());
  // Sums over the levels, not elapsed time: four jobs busy for 10 s each add up to about 40 s in
  // levelWall, while `wall` shows about 10.
  double levelWall = 0.0, levelCpu = 0.0, gameSeconds = 0.0;
  for (const BalanceLevel& l : levels) {
    levelWall += l.wallSeconds;
    levelCpu += l.cpuSeconds;
    if (l.finished) gameSeconds += l.result.seconds;
  }
  // Scales the sums to 30 s of game time: 600 game seconds give 0.05, so 12 s of levelWall are
  // printed as 0.600. With no game time at all it is 0, which avoids a division by zero.
  const double per30 = gameSeconds > 0 ? 30.0 / gameSeconds : 0.0;
  std::printf(
      "%zu levels in %.1f s of wall time on %d job%s; per 30 s of game time a level took %.3f s of wall "
      "time and %.3f s of processor time, its screens included\n",
      levels.size(), wall, jobs, jobs == 1 ? "" : "s", levelWall * per30, levelCpu * per30);

  if (kept) {
    std::size_t written = 0;
    // A level whose replay was not kept has an empty path.
    for (const BalanceLevel& l : levels) written += l.replayPath.empty() ? 0 : 1;
    std::printf("%zu level replay%s kept in %s (play one with: pebblemoor --replay FILE)\n", written,
                written == 1 ? "" : "s", replaysFolder.c_str());
  }
  std::string csv = shard ? BalanceShardCsv(run, *shard, levels) : BalanceCsv(levels);
  // Replaces the CSV of levels built just above, so with --economy the --csv file holds no level
  // lines. The video share is taken from the levels just played, so the report depends on the seed
  // and runs too.
  if (economy) {
    const EconomyInputs inputs = ReadEconomyInputs(values ? &*values : nullptr);
    const Economy report = ComputeEconomy(inputs, VideoClaimShare(levels), kEconomyLevels);
    std::printf("%s", EconomyTable(inputs, report).c_str());
    csv = EconomyCsv(report);
  }
  // The tables are already printed by now, so a failure to write shows only in this exit code and
  // what the call reports.
  return WriteBalanceOutputs("balance", run, indices, csv, csvPath, plotPath);
}

}  // namespace app
