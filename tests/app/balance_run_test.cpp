/*
 * Runs the game's balance command as a separate process and checks its exit code, printed text,
 * CSV file and chart, then checks the summary arithmetic by calling it directly. The first test
 * writes a made-up level table to a temporary folder, plays it twice with one seed and different
 * job counts, and compares the two CSV files before reading single cells. The second feeds the
 * command arguments it must refuse. The third builds runs by hand, so its expected figures can be
 * worked out on paper.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/balance_report.h"
#include "game/data/level_cycle.h"
#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::FileText;
using testing::RunGame;

// Splits on bare commas with no handling of quotes, so it suits only cells without commas in them.
// A trailing empty cell is lost, because getline finds nothing after the last comma: "a,b," gives
// two cells.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// A level table whose enemies all fall to one hit, served as remote values.
std::string OneHitTable() {
  nlohmann::json entries = nlohmann::json::array();
  for (int lv = 1; lv <= kLevelsInCycle; ++lv) {
    entries.push_back(
        {{"lv", lv}, {"minTimeThrow", 4.0}, {"maxTimeThrow", 6.0}, {"health", 1}, {"dame", 1}, {"amountBombEnemy", 1}});
  }
  // The table is dumped twice on purpose: the remote value is a string that itself holds JSON, so
  // the inner dump makes that string and the outer one escapes it.
  return nlohmann::json{{"LvEnemyDesign", nlohmann::json{{"lvEnemyDesign", entries}}.dump()}}.dump();
}

// The bot plays the remote table, and the figures do not depend on how many
// workers share the levels.
TEST(BalanceRun, PlaysTheRemoteTableAlikeOnAnyNumberOfJobs) {
  engine::testing::TempDir temp;
  const std::string values = temp.File("one hit.json");
  // The unnamed stream closes at the end of this statement, so the table is flushed to disk before
  // the game is started on it.
  std::ofstream(values) << OneHitTable();
  const std::string common = "balance --runs 1 --seed 11 --remote-values '" + values + "' ";
  const testing::Outcome one = RunGame(common + "--jobs 1 --csv '" + temp.File("one.csv") + "'");
  const testing::Outcome three =
      RunGame(common + "--jobs 3 --csv '" + temp.File("three.csv") + "' --plot '" + temp.File("chart.png") + "'");
  ASSERT_EQ(one.exitCode, 0) << one.output;
  ASSERT_EQ(three.exitCode, 0) << three.output;

  const std::string csv = FileText(temp.File("one.csv"));
  EXPECT_EQ(csv, FileText(temp.File("three.csv")));
  const auto rows = CsvRows(csv);
  // One run per level gives one row for each level index, plus the header. The assertion also
  // guards the direct indexing of rows below.
  ASSERT_EQ(rows.size(), kLevelsInCycle + 1u) << csv;
  EXPECT_EQ(rows[0][0], "index");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 10u) << csv;
    EXPECT_EQ(rows[i][0], std::to_string(i - 1));
    EXPECT_EQ(rows[i][4], "1") << "level index " << i - 1 << " did not finish\n" << three.output;
  }
  // Indices 0 and 1 have one enemy each: won with one hit under this table,
  // two under the built-in one.
  for (std::size_t i : {1u, 2u}) {
    // With a single run the win rate is either 0 or 1. A lost level does not show how many hits a
    // win takes, so its hit count is left alone.
    if (rows[i][5] == "1") {
      EXPECT_EQ(rows[i][8], "1") << csv;
    }
  }
  for (int index = 0; index < kLevelsInCycle; ++index) {
    // The newline ties the match to the start of a table line, and the two spaces after the index
    // keep the same digit elsewhere in the log from matching.
    EXPECT_NE(three.output.find("\n    " + std::to_string(index) + "  "), std::string::npos) << three.output;
  }
  testing::Picture chart(temp.File("chart.png"));
  ASSERT_TRUE(chart.valid());
  EXPECT_EQ(chart.width(), 1200);
  EXPECT_EQ(chart.height(), 900);
  // Index 0's win-rate bar stands on the axis, green, when its level was won.
  if (rows[1][5] == "1") {
    const Uint8* bar = chart.At(162, 400);
    // Green must lead red by more than 40, so a red of 60 needs a green of at least 101. A white
    // or grey background has equal channels and fails.
    EXPECT_GT(bar[1], bar[0] + 40) << int(bar[0]) << "," << int(bar[1]) << "," << int(bar[2]);
  }
}

// Exit code 2 stands for bad arguments and for paths that cannot be read or written, 1 for a file
// that was read but does not parse. Shards count from 0, so 3/3 is refused while 2/3 would be the
// last of three.
TEST(BalanceRun, BadArgumentsAndFilesAreRefused) {
  engine::testing::TempDir temp;
  const std::string broken = temp.File("broken.json");
  std::ofstream(broken) << R"({"LvEnemyDesign": )";
  const struct {
    std::string arguments;
    int exitCode;
    std::string says;
  } cases[] = {
      {"balance --runs 0", 2, "--runs must be"},
      {"balance --jobs 0", 2, "--jobs must be"},
      {"balance --jobs 100000", 2, "the number of cores here"},
      {"balance --remote-values '" + temp.File("none.json") + "'", 2, "cannot read"},
      {"balance --csv '" + temp.File("no folder/x.csv") + "'", 2,
       "cannot write '" + temp.File("no folder/x.csv") + "': the folder '" + temp.File("no folder") +
           "' does not exist"},
      {"balance --plot '" + temp.path().string() + "'", 2,
       "cannot write '" + temp.path().string() + "': it is a folder"},
      {"balance --remote-values /proc/self/mem", 2, "cannot read '/proc/self/mem'"},
      {"balance --remote-values '" + broken + "'", 1, "is not JSON"},
      {"balance --frobnicate", 2, "frobnicate"},
      {"balance --shard 3/3 --csv x.csv", 2, "K must be below N"},
      {"balance --shard 0/0 --csv x.csv", 2, "N must be 1 or more"},
      {"balance --shard -1/4 --csv x.csv", 2, "K must be 0 or more"},
      {"balance --shard 1 --csv x.csv", 2, "is not K/N"},
      {"balance --shard 1/2x --csv x.csv", 2, "two whole numbers"},
      {"balance --shard 0/11 --runs 1 --csv x.csv", 2, "only 10 levels"},
      {"balance --shard 1/4", 2, "--shard needs --csv"},
      {"balance --economy --shard 0/2 --csv x.csv", 2, "--economy reads the whole run"},
  };
  for (const auto& c : cases) {
    const testing::Outcome run = RunGame(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

TEST(BalanceReport, FiguresAreOverFinishedRunsWithNearestRankPercentile) {
  std::vector<BalanceLevel> levels;
  // Out of order, so the median and percentile come out right only if the summary sorts them.
  // Sorted they are 10, 20, 30, 40: the median is (20 + 30) / 2 = 25, and the 90th percentile has
  // rank 3.6 rounded up to 4, which is 40.
  const double seconds[] = {40, 10, 30, 20};
  for (int run = 0; run < 4; ++run) {
    BalanceLevel l;
    l.index = 3;
    l.run = run;
    l.finished = true;
    l.result.won = run % 2 == 0;
    l.result.seconds = seconds[run];
    l.result.throws = 2 * run;
    l.result.damage = run;
    levels.push_back(l);
  }
  // Left unfinished by default. It counts as a run but must stay out of the averages: two wins in
  // four finished runs give 0.5, where dividing by all five would give 0.4.
  BalanceLevel stuck;
  stuck.index = 3;
  levels.push_back(stuck);

  const std::vector<BalanceIndex> indices = SummariseBalance(levels);
  // Indices without runs still get an entry, so a level index can be used directly as a position;
  // index 0 below has zero runs.
  ASSERT_EQ(indices.size(), static_cast<std::size_t>(kLevelsInCycle));
  const BalanceIndex& s = indices[3];
  EXPECT_EQ(s.runs, 5);
  EXPECT_EQ(s.finished, 4);
  EXPECT_DOUBLE_EQ(s.winRate, 0.5);
  EXPECT_DOUBLE_EQ(s.medianSeconds, 25.0);
  EXPECT_DOUBLE_EQ(s.p90Seconds, 40.0);
  EXPECT_DOUBLE_EQ(s.throws, 3.0);
  EXPECT_DOUBLE_EQ(s.damage, 1.5);
  EXPECT_EQ(indices[0].runs, 0);
  EXPECT_NE(BalanceTable(indices).find("(1 unfinished)"), std::string::npos);
}

}  // namespace
}  // namespace app
