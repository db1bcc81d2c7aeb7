/*
 * Tests the merging of balance shards through the game's command line. One test plays real levels
 * and compares the merged CSV and table with those of an unsplit run. The other writes shard files
 * with the balance library, without playing, then damages or mixes them and checks the exit code
 * and the message of each merge. Shard paths are passed in single quotes, since some file names
 * contain spaces.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/balance_csv.h"
#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::FileText;
using testing::RunGame;

// The lines of the per-index table in a tool's output.
std::string TableOf(const std::string& output) {
  std::string table;
  // Takes the heading and the indented lines under it, and stops at the first other line. Without
  // a heading the loop never runs and the result is empty.
  for (std::size_t at = output.find("index  kind"); at != std::string::npos && at < output.size();) {
    const std::size_t end = output.find('\n', at);
    const std::string line = output.substr(at, end - at);
    if (line.rfind("index", 0) != 0 && line.rfind("    ", 0) != 0) break;
    table += line + "\n";
    // A last line without a newline has end at npos: substr above has taken the rest of the text,
    // and npos here ends the loop.
    at = end == std::string::npos ? end : end + 1;
  }
  return table;
}

// The shards of a run split in N, played one by one as machines would, and
// merged in reverse order: the same CSV, byte for byte, and the same table
// as one machine playing the whole run.
TEST(BalanceMerge, ShardsOfAnySplitMergeIntoTheOneMachineRun) {
  engine::testing::TempDir temp;
  const std::string run = "balance --runs 1 --seed 11 --jobs 2 ";
  const testing::Outcome whole = RunGame(run + "--csv '" + temp.File("whole.csv") + "'");
  ASSERT_EQ(whole.exitCode, 0) << whole.output;
  const std::string wholeCsv = FileText(temp.File("whole.csv"));
  // Pins the size of the reference file, so the comparisons below cannot pass on two empty files.
  ASSERT_EQ(std::count(wholeCsv.begin(), wholeCsv.end(), '\n'), 11) << wholeCsv;

  for (const int n : {1, 3, 7}) {
    std::string files;
    // For a split in 3 the files are listed as shards 2, 1, 0, so the merge has to order the
    // levels itself.
    for (int k = n - 1; k >= 0; --k) {
      const std::string file = temp.File("shard " + std::to_string(k) + " of " + std::to_string(n) + ".csv");
      const testing::Outcome shard =
          RunGame(run + "--shard " + std::to_string(k) + "/" + std::to_string(n) + " --csv '" + file + "'");
      ASSERT_EQ(shard.exitCode, 0) << shard.output;
      files += "'" + file + "' ";
    }
    const std::string merged = temp.File("merged " + std::to_string(n) + ".csv");
    const testing::Outcome merge = RunGame("balance-merge " + files + "--csv '" + merged + "'");
    ASSERT_EQ(merge.exitCode, 0) << merge.output;
    EXPECT_EQ(FileText(merged), wholeCsv) << "split in " << n;
    EXPECT_EQ(TableOf(merge.output), TableOf(whole.output)) << merge.output;
    // TableOf gives "" when there is no table, and two missing tables would compare equal above.
    EXPECT_NE(TableOf(whole.output), "");
  }
}

// Shards written as the balance tool writes them, for levels that were never
// played: the merge reads only what the files say.
struct SplitRun {
  // The defaults describe the run the valid shards share. A case overrides one field, as in {.seed
  // = 6}, so that a single thing disagrees.
  int runs = 2;
  std::uint64_t seed = 5;
  std::string values = "00000000000000aa";
  int n = 3;
};

class ShardFiles {
 public:
  std::string Write(const std::string& name, int k, const SplitRun& r = {}) {
    BalanceRun run;
    run.runs = r.runs;
    run.seed = r.seed;
    run.values = r.values;
    run.about = "built-in level table";
    std::vector<BalanceLevel> levels;
    for (const LevelSlot& slot : BalanceShardSlots(r.runs, {k, r.n})) {
      BalanceLevel level;
      level.index = slot.index;
      level.run = slot.run;
      // Has to be the seed the run gives this slot, because the merge checks each row against it.
      level.seed = BalanceLevelSeed(r.seed, slot.index, slot.run);
      level.finished = true;
      // Made-up results that differ by slot: run 0 is won and later runs are lost, and index 3
      // lasts 23 seconds.
      level.result.won = slot.run == 0;
      level.result.seconds = 20.0 + slot.index;
      levels.push_back(level);
    }
    return Put(name, BalanceShardCsv(run, {k, r.n}, levels));
  }

  // The file's path, quoted for a command line.
  std::string Put(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // merge reads it. Binary mode keeps the line ends as given.
    std::ofstream(temp_.File(name), std::ios::binary) << text;
    // The trailing space lets returned paths be joined with + into one argument list.
    return "'" + temp_.File(name) + "' ";
  }

  std::string Text(const std::string& name) const { return FileText(temp_.File(name)); }

 private:
  engine::testing::TempDir temp_;
};

// Starts from three shards that merge, then breaks the set one way per case.
TEST(BalanceMerge, RefusesFilesThatAreNotOneWholeRun) {
  ShardFiles f;
  const std::string s0 = f.Write("s0.csv", 0), s1 = f.Write("s1.csv", 1), s2 = f.Write("s2.csv", 2);
  const std::string s0Text = f.Text("s0.csv");
  std::string lastLineCut = s0Text;
  // Searching from before the final newline finds the end of the line before last: "a\nb\n" has
  // size 4, the search from 2 finds 1, and resizing to 2 leaves "a\n". The file still ends in a
  // newline, so it is refused for its level count and not as cut in mid-line.
  lastLineCut.resize(lastLineCut.rfind('\n', lastLineCut.size() - 2) + 1);
  std::string otherSeedInRows = s0Text;
  // Changes just the first "seed 5", so the file claims seed 6 while its rows keep the level seeds
  // derived from 5.
  otherSeedInRows.replace(otherSeedInRows.find("seed 5"), 6, "seed 6");

  const struct {
    std::string files;
    // 0 when the shards merge, 1 when files were read but refused, 2 when an argument is missing
    // or a path cannot be used.
    int exitCode;
    const char* says;
  } cases[] = {
      {s0 + s1 + s2, 0, "3 shards of one run"},
      {s0 + s2, 1, "shard 1/3 is missing"},
      {s0, 1, "shards 1/3, 2/3 are missing"},
      {s0 + s1 + s1 + s2, 1, "shard 1/3 is given twice"},
      {s0 + s1 + f.Write("seed.csv", 2, {.seed = 6}), 1, "seed 6 against 5"},
      {s0 + s1 + f.Write("table.csv", 2, {.values = "00000000000000bb"}), 1, "other values were played"},
      {s0 + s1 + f.Write("runs.csv", 2, {.runs = 3}), 1, "3 runs per level index against 2"},
      {s0 + s1 + f.Write("split.csv", 1, {.n = 4}), 1, "a run split in 4 against 3"},
      {f.Put("cut.csv", s0Text.substr(0, s0Text.size() - 5)) + s1 + s2, 1, "ends in the middle of a line"},
      {f.Put("short.csv", lastLineCut) + s1 + s2, 1, "holds 6 of the 7 levels of its shard"},
      {f.Put("rows.csv", otherSeedInRows) + s1 + s2, 1, "line 3 was not played with the seed its run gives it"},
      {f.Put("whole.csv", s0Text.substr(s0Text.find('\n') + 1)), 1, "not a shard CSV"},
      {f.Put("other.csv", "name,score\nada,3\n"), 1, "not a shard CSV"},
      {f.Put("empty.csv", ""), 1, "is empty"},
      {"'/nonexistent/s.csv'", 2, "cannot read"},
      {"", 2, "SHARD.csv"},
      {s0 + s1 + s2 + "--csv /nonexistent/all.csv", 2, "does not exist"},
  };
  for (const auto& c : cases) {
    const testing::Outcome merge = RunGame("balance-merge " + c.files);
    EXPECT_EQ(merge.exitCode, c.exitCode) << c.files << "\n" << merge.output;
    EXPECT_NE(merge.output.find(c.says), std::string::npos) << c.files << "\n" << merge.output;
  }
}

}  // namespace
}  // namespace app
