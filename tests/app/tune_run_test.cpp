/*
 * Drives the game's balance, tune and check-config commands as separate processes and judges them
 * by exit code, printed text and the files they leave. Target files are built as JSON from the
 * built-in level table, written to a temporary directory and handed over on the command line;
 * RatesOf turns the printed tables back into one figure per index, so that runs can be compared.
 * Exit code 0 stands for a target met, 1 for a finished run that missed one, 2 for refused input.
 * The last test starts no process: it reads the checked-in target curve through ReadTuneTarget and
 * checks its shape.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/tune_target.h"
#include "content/remote_config_tables.h"
#include "engine/files/whole_file.h"
#include "game/config/enemy_level_container.h"
#include "game/data/level_cycle.h"
#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using nlohmann::json;
using testing::RunGame;

// A percentage column of a balance or tune table, per index: the `nth` (from
// 0) figure with a % on each index's line.
std::vector<std::string> RatesOf(const std::string& output, std::size_t nth) {
  std::vector<std::string> rates;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream cells(line);
    std::vector<std::string> words, percents;
    for (std::string w; cells >> w;) {
      words.push_back(w);
      if (w.back() == '%') percents.push_back(w);
    }
    // The count of rates so far is also the index expected next: with two collected, only a line
    // starting with the word "2" is taken. Headings and prose fall through, and a missing row ends
    // the collecting, which the callers notice as a short result.
    if (!words.empty() && words[0] == std::to_string(rates.size()) && percents.size() > nth) {
      rates.push_back(percents[nth]);
    }
  }
  return rates;
}

// Bounds that hold an entry where it is: the tuner plays it once.
json Pinned(const LevelEnemyData& e) {
  // Each inner pair is a [low, high] range and becomes a JSON array, because its first element is
  // a number; the outer pairs start with a string and so make an object.
  return {{"health", {e.health, e.health}},
          {"amountBombEnemy", {e.amountBombEnemy, e.amountBombEnemy}},
          {"dame", {e.dame, e.dame}},
          {"minTimeThrow", {e.minTimeThrow, e.minTimeThrow}},
          {"maxTimeThrow", {e.maxTimeThrow, e.maxTimeThrow}}};
}

std::vector<LevelEnemyData> BuiltInTable() {
  return *EnemyLevelContainer::JsonDecode(content::BuiltInLevelEnemyTable());
}

// Returns the path already in single quotes, ready to be pasted into a shell command, so a name
// must hold no quote itself. The stream is a temporary that closes at the end of its statement, so
// the text is on disk before any game starts.
std::string Write(const engine::testing::TempDir& temp, const std::string& name, const std::string& text) {
  std::ofstream(temp.File(name)) << text;
  return "'" + temp.File(name) + "'";
}

// Index 0 is tuned to lose one level in two; every other index is held at
// its built-in entry and asked for what the bot does there. The tuned file is
// one check-config takes, and balance plays it to the very rates the tuner
// measured.
TEST(TuneRun, ReachesASmallTargetAndWritesValuesTheGamePlays) {
  engine::testing::TempDir temp;
  // Shared by all three commands, since rates can only be compared between runs of equal count and
  // seed. With two runs, 50% means exactly one win.
  const std::string run = "--runs 2 --seed 5 --jobs 4";
  const testing::Outcome builtIn = RunGame("balance " + run);
  ASSERT_EQ(builtIn.exitCode, 0) << builtIn.output;
  const std::vector<std::string> measured = RatesOf(builtIn.output, 0);
  ASSERT_EQ(measured.size(), static_cast<std::size_t>(kLevelsInCycle)) << builtIn.output;

  const std::vector<LevelEnemyData> table = BuiltInTable();
  json levels = json::array();
  // No bounds here, so index 0 is the one entry the tuner is free to move.
  levels.push_back({{"index", 0}, {"winRate", 50}});
  for (int i = 1; i < kLevelsInCycle; ++i) {
    levels.push_back({{"index", i},
                      {"winRate", std::stoi(measured[static_cast<std::size_t>(i)])},
                      {"bounds", Pinned(table[static_cast<std::size_t>(i)])}});
  }
  const std::string target = Write(temp, "target.json", json{{"levels", levels}}.dump());
  // The space in the name makes the quotes in the commands below necessary.
  const std::string out = temp.File("tuned values.json");
  const testing::Outcome tune =
      RunGame("tune --target " + target + " " + run + " --out '" + out + "' --plot '" + temp.File("tune.png") + "'");
  ASSERT_EQ(tune.exitCode, 0) << tune.output;
  EXPECT_NE(tune.output.find("every index within 5 points of its target"), std::string::npos) << tune.output;
  // A tune row carries the achieved rate as its second percentage, a balance row as its first.
  const std::vector<std::string> achieved = RatesOf(tune.output, 1);
  ASSERT_EQ(achieved.size(), static_cast<std::size_t>(kLevelsInCycle)) << tune.output;
  EXPECT_EQ(achieved[0], "50%") << tune.output;

  const testing::Outcome check = RunGame("check-config '" + out + "'");
  EXPECT_EQ(check.exitCode, 0) << check.output;
  const testing::Outcome replay = RunGame("balance --remote-values '" + out + "' " + run);
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  // Compared as printed text, without tolerance: a value altered on its way through the file could
  // change a fight and show here.
  EXPECT_EQ(RatesOf(replay.output, 0), achieved) << replay.output << tune.output;

  testing::Picture chart(temp.File("tune.png"));
  ASSERT_TRUE(chart.valid());
  EXPECT_EQ(chart.width(), 1200);
}

// Index 3 held at the hardest entry there is, asked to be won every time:
// the tuner says which index, and why, and still writes what it found.
TEST(TuneRun, NamesTheIndexThatCannotReachItsTarget) {
  engine::testing::TempDir temp;
  const std::vector<LevelEnemyData> table = BuiltInTable();
  json levels = json::array();
  for (int i = 0; i < kLevelsInCycle; ++i) {
    LevelEnemyData entry = table[static_cast<std::size_t>(i)];
    // Positional: level, both throw times, health 15, damage 1, 4 bombs, as the message expected
    // below spells out. Reordering the struct's fields would change what is tested.
    if (i == 3) entry = {entry.lv, 0.5f, 0.5f, 15.0f, 1.0f, 4};
    // One run can only give 0% or 100%, so the other indices, asked for 50, miss as well. That is
    // why the summary checked below is matched only up to its first index.
    levels.push_back({{"index", i}, {"winRate", i == 3 ? 100 : 50}, {"bounds", Pinned(entry)}});
  }
  const std::string target = Write(temp, "target.json", json{{"levels", levels}}.dump());
  const std::string out = temp.File("tuned.json");
  const testing::Outcome tune = RunGame("tune --target " + target + " --runs 1 --jobs 4 --out '" + out + "'");
  EXPECT_EQ(tune.exitCode, 1) << tune.output;
  EXPECT_NE(tune.output.find("index 3 cannot reach 100%: the bounds leave the entry one choice (health 15, 4 bombs, "
                             "damage 1, first throw after 0.5-0.5 s), where the bot wins 0%"),
            std::string::npos)
      << tune.output;
  EXPECT_NE(tune.output.find("out of reach within 5 points: index "), std::string::npos) << tune.output;
  EXPECT_EQ(RunGame("check-config '" + out + "'").exitCode, 0);
}

TEST(TuneRun, RefusesBadTargetFilesAndArguments) {
  engine::testing::TempDir temp;
  json all = json::array();
  for (int i = 0; i < kLevelsInCycle; ++i) all.push_back({{"index", i}, {"winRate", 50}});
  auto with = [&](int index, const json& level) {
    json levels = all;
    levels[static_cast<std::size_t>(index)] = level;
    return json{{"levels", levels}}.dump();
  };
  json missing = all;
  missing.erase(missing.begin() + 4);
  json twice = all;
  // Index 3 now appears twice and 4 not at all; the duplicate is what must be reported.
  twice[4]["index"] = 3;
  // Well-formed JSON, which json::parse accepts below, but nested 100 deep: the game must refuse
  // it all the same, at the top or inside "bounds".
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  const std::string out = " --out '" + temp.File("out.json") + "'";
  // The whole table is built, and its files written, before the first command runs, so each case
  // needs a file name of its own. The "good" files are valid, leaving the other arguments as the
  // only thing to refuse.
  const struct {
    std::string arguments;
    const char* says;
  } cases[] = {
      {"--target " + Write(temp, "rate.json", with(2, {{"index", 2}, {"winRate", 120}})) + out,
       "level index 2 asks for a win rate of 120%, outside 0..100"},
      {"--target " + Write(temp, "negative.json", with(2, {{"index", 2}, {"winRate", -1}})) + out, "outside 0..100"},
      {"--target " + Write(temp, "missing.json", json{{"levels", missing}}.dump()) + out,
       "has no target for level index 4"},
      {"--target " + Write(temp, "twice.json", json{{"levels", twice}}.dump()) + out, "gives level index 3 twice"},
      {"--target " + Write(temp, "deep.json", deep) + out, "is not JSON"},
      {"--target " + Write(temp, "nested.json", json{{"levels", all}, {"bounds", json::parse(deep)}}.dump()) + out,
       "is not JSON"},
      {"--target " +
           Write(temp, "upside.json", with(1, {{"index", 1}, {"winRate", 50}, {"bounds", {{"health", {9, 3}}}}})) + out,
       "level index 1 bounds health [9, 3] is upside down"},
      {"--target " +
           Write(temp, "range.json", json{{"levels", all}, {"bounds", {{"amountBombEnemy", {1, 9}}}}}.dump()) + out,
       "bounds amountBombEnemy [1, 9] leaves 0..6, what the game plays"},
      {"--target " + Write(temp, "field.json", json{{"levels", all}, {"bounds", {{"speed", {1, 2}}}}}.dump()) + out,
       "names \"speed\", which is not a field the tuner moves"},
      {"--target " + Write(temp, "key.json", json{{"levels", all}, {"runs", 5}}.dump()) + out,
       "holds \"runs\", which a target file does not"},
      {"--target " + Write(temp, "tolerance.json", json{{"levels", all}, {"tolerance", 0}}.dump()) + out,
       "gives a \"tolerance\" that is not a number of points from 0.5 to 50"},
      {"--target " + Write(temp, "text.json", "winRate 50") + out, "is not JSON"},
      {"--target '" + temp.File("none.json") + "'" + out, "cannot read"},
      {"--target " + Write(temp, "good.json", json{{"levels", all}}.dump()), "--out is required"},
      {"--target " + Write(temp, "good2.json", json{{"levels", all}}.dump()) + " --out /nonexistent/out.json",
       "does not exist"},
      {"--target " + Write(temp, "good3.json", json{{"levels", all}}.dump()) + out + " --runs 0", "--runs must be"},
  };
  for (const auto& c : cases) {
    const testing::Outcome tune = RunGame("tune " + c.arguments);
    EXPECT_EQ(tune.exitCode, 2) << c.arguments << "\n" << tune.output;
    EXPECT_NE(tune.output.find(c.says), std::string::npos) << c.arguments << "\n" << tune.output;
  }
}

// The curve the built-in level table was tuned to: the first level won
// nearly always, no level a wall, the difficulty rising along each half of
// the cycle, the mini boss and the boss harder than the levels around them
// (the boss's next neighbour is the next cycle's first level).
TEST(TuneTarget, TheBuiltInCurveIsOneOfRisingDifficultyWithTwoPeaks) {
  std::string why;
  const std::optional<std::string> text =
      engine::ReadWholeFile(std::string(PM_SOURCE_DIR) + "/content/level_curve_target.json", 1u << 20, &why);
  ASSERT_TRUE(text) << why;
  const std::optional<TuneTarget> target = ReadTuneTarget(*text, &why);
  ASSERT_TRUE(target) << why;
  // The modulo lets a peak at the cycle's end look one index ahead and find index 0. A lower rate
  // means a harder level.
  auto rate = [&](int index) { return target->levels[static_cast<std::size_t>(index % kLevelsInCycle)].winRate; };
  EXPECT_GE(rate(0), 95.0);
  for (int i = 0; i < kLevelsInCycle; ++i) {
    // Even a level that lands at the bottom of its tolerance must be won 45% of the time; with a
    // tolerance of 5, the target must be at least 50.
    EXPECT_GE(rate(i) - target->tolerance, 45.0) << i;
    const bool peak = i == kMiniBossLevelIndex || i == kBossLevelIndex;
    // Index 0 has no level before it, and the one after the mini boss is meant to be easier, so
    // neither has to fall below its predecessor.
    const bool climb = i > 0 && i != kMiniBossLevelIndex + 1;
    if (peak) {
      // The tolerance bands must not even touch: with 5 points, a peak at 60 needs neighbours
      // above 70, so it stays the harder one wherever the tuner lands. Ordinary climbs compare the
      // bare targets.
      EXPECT_LT(rate(i) + target->tolerance, rate(i - 1) - target->tolerance) << i;
      EXPECT_LT(rate(i) + target->tolerance, rate(i + 1) - target->tolerance) << i;
    } else if (climb) {
      EXPECT_LT(rate(i), rate(i - 1)) << i;
    }
  }
}

}  // namespace
}  // namespace app
