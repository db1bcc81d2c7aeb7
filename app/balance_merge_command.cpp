/*
 * Joins shard CSVs into one run and reports on it. RunBalanceMerge checks the output paths, reads
 * and parses each file into a Shard, and passes them all to Merge, which refuses shards of
 * different runs, repeated shards and gaps before it puts the levels back in number order. The
 * joined levels then go through the same summary, table and output functions as any list of
 * levels. Nothing is written until the whole set has been accepted.
 */
#include "app/balance_merge_command.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/balance_csv.h"
#include "app/balance_report.h"
#include "app/cli_parse.h"
#include "app/output_path.h"
#include "app/printf_text.h"
#include "engine/files/whole_file.h"

namespace app {

namespace {

// A shard of a run of 100 000 levels per index, whole, is about 60 MiB.
constexpr std::size_t kMaxShardBytes = 256u << 20;
// Missing shards named before the rest are counted.
constexpr std::size_t kNamedMissing = 8;

// The path stays with the parsed file so that a refusal can name the files at odds.
struct Shard {
  std::string path;
  BalanceShardFile file;
};

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string ShardName(BalanceShard s) { return std::to_string(s.k) + "/" + std::to_string(s.n); }

// Why `b` is not of the run `a` is of, or empty.
std::string OtherRun(const Shard& a, const Shard& b) {
  // Tests seed, values, runs and N in that order and reports the first difference. `about` is only
  // shown, never compared: the fingerprint decides whether the values match.
  const BalanceRun &ra = a.file.run, &rb = b.file.run;
  const std::string them = Quoted(b.path) + " is not of the run " + Quoted(a.path) + " is of: ";
  if (ra.seed != rb.seed) {
    return them + PrintfText("seed %llu against %llu", static_cast<unsigned long long>(rb.seed),
                             static_cast<unsigned long long>(ra.seed));
  }
  if (ra.values != rb.values) {
    return them + "other values were played (" + rb.about + ", fingerprint " + rb.values + ", against " + ra.about +
           ", " + ra.values + ")";
  }
  if (ra.runs != rb.runs) return them + PrintfText("%d runs per level index against %d", rb.runs, ra.runs);
  // Shards of different splits can overlap: 0/2 and 2/4 both hold levels 2, 6, 10 and so on.
  if (a.file.shard.n != b.file.shard.n) {
    return them + PrintfText("a run split in %d against %d", b.file.shard.n, a.file.shard.n);
  }
  return {};
}

// The run's levels in number order, or nothing with the reason.
std::optional<std::vector<BalanceLevel>> Merge(const std::vector<Shard>& shards, std::string* why) {
  // Needs at least one shard, which the required SHARD.csv argument provides. This one is the
  // measure for the others; comparing it with itself finds no difference.
  const Shard& first = shards.front();
  const int n = first.file.shard.n;
  // One place for each K, null until its shard turns up. Indexing it relies on 0 <= K < N in each
  // file.
  std::vector<const Shard*> byK(static_cast<std::size_t>(n), nullptr);
  for (const Shard& s : shards) {
    if (const std::string other = OtherRun(first, s); !other.empty()) {
      *why = other;
      return std::nullopt;
    }
    // A reference to the pointer in byK, so that the assignment below fills the table itself. The
    // pointers stay good because `shards` does not change during the merge.
    const Shard*& slot = byK[static_cast<std::size_t>(s.file.shard.k)];
    if (slot) {
      *why = "shard " + ShardName(s.file.shard) + " is given twice: " + Quoted(slot->path) + " and " + Quoted(s.path);
      return std::nullopt;
    }
    slot = &s;
  }
  std::vector<std::string> missing;
  for (int k = 0; k < n; ++k) {
    if (!byK[static_cast<std::size_t>(k)]) missing.push_back(ShardName({k, n}));
  }
  if (!missing.empty()) {
    std::string list;
    // With 12 shards missing, 8 are named and the text ends in "and 4 more".
    for (std::size_t i = 0; i < missing.size() && i < kNamedMissing; ++i) list += (i ? ", " : "") + missing[i];
    if (missing.size() > kNamedMissing) list += PrintfText(" and %zu more", missing.size() - kNamedMissing);
    *why = (missing.size() == 1 ? "shard " + list + " is missing" : "shards " + list + " are missing") +
           PrintfText(": the run is split in %d", n);
    return std::nullopt;
  }
  std::vector<BalanceLevel> levels;
  const int total = first.file.run.levels();
  levels.reserve(static_cast<std::size_t>(total));
  for (int number = 0; number < total; ++number) {
    // Shard K holds levels K, K + N, K + 2N and so on, so level 10 of a run split in 4 is in shard
    // 10 % 4 = 2 at place 10 / 4 = 2, after levels 2 and 6. This relies on each file holding all
    // its shard's levels in number order.
    levels.push_back(byK[static_cast<std::size_t>(number % n)]->file.levels[static_cast<std::size_t>(number / n)]);
  }
  return levels;
}

}  // namespace

int RunBalanceMerge(int argc, char** argv) {
  std::vector<std::string> paths;
  std::string csvPath, plotPath;
  CLI::App cli{
      "Joins the CSVs of pebblemoor balance --shard K/N into the whole run: checks they are one run's shards, "
      "each once, prints the run's table and writes the CSV one machine would have written.",
      "pebblemoor balance-merge"};
  cli.add_option("SHARD.csv", paths, "The shards' CSV files, in any order")->required();
  cli.add_option("--csv", csvPath, "Write the whole run's CSV to this file");
  cli.add_option("--plot", plotPath, "Draw the run's PNG chart of the win rate and duration per index to this file");
  // A value here means the command ends now, with that exit code.
  if (const std::optional<int> exitCode = ParseArguments(cli, argc, argv)) return *exitCode;
  // Checked before any shard is read, so a bad output path is reported without waiting for the
  // merge.
  if (const std::string why = UnwritableOutputs({csvPath, plotPath}); !why.empty()) {
    std::fprintf(stderr, "pebblemoor balance-merge: %s\n", why.c_str());
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  std::vector<Shard> shards;
  for (const std::string& path : paths) {
    std::string why;
    // A file that cannot be read ends with 2, while one that is read but is not a well-formed
    // shard ends with 1 below.
    const std::optional<std::string> text = engine::ReadWholeFile(path, kMaxShardBytes, &why);
    if (!text) {
      std::fprintf(stderr, "pebblemoor balance-merge: %s\n", why.c_str());
      return 2;
    }
    std::optional<BalanceShardFile> file = ReadBalanceShardCsv(*text, &why);
    if (!file) {
      std::fprintf(stderr, "pebblemoor balance-merge: %s %s\n", Quoted(path).c_str(), why.c_str());
      return 1;
    }
    // Moved, not copied, since a shard can hold a great many levels.
    shards.push_back({path, std::move(*file)});
  }
  std::string why;
  const std::optional<std::vector<BalanceLevel>> levels = Merge(shards, &why);
  if (!levels) {
    std::fprintf(stderr, "pebblemoor balance-merge: %s\n", why.c_str());
    return 1;
  }

  // Any shard would do for seed, runs and values, which Merge has shown to be equal; the `about`
  // text printed is that of the first file given.
  const BalanceRun& run = shards.front().file.run;
  std::printf("balance-merge: %zu shard%s of one run: %d run%s per level index, seed %llu, %s\n", shards.size(),
              shards.size() == 1 ? "" : "s", run.runs, run.runs == 1 ? "" : "s",
              static_cast<unsigned long long>(run.seed), run.about.c_str());
  const std::vector<BalanceIndex> indices = SummariseBalance(*levels);
  std::printf("%s", BalanceTable(indices).c_str());

  // The table is already printed by now, so a failed output file changes the exit code but does
  // not lose the figures.
  const int exitCode = WriteBalanceOutputs("balance-merge", run, indices, BalanceCsv(*levels), csvPath, plotPath);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu levels merged in %.1f s of wall time\n", levels->size(), wall);
  return exitCode;
}

}  // namespace app
