/*
 * Runs the game's check-config command on files of remote values and checks the exit code and the
 * reported problems. The first test starts from the game's own values, spoils copies of them in
 * different ways, writes each to a temporary file and looks for the expected messages. Exit code 0
 * means that all values were taken, 1 that the file was read but has problems, and 2 that the
 * arguments were wrong or the file could not be read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/remote_config_tables.h"
#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::RunGame;

// One file to check and what the command must say about it. The name also becomes the file's name,
// and the expected lines are looked up separately, so their order in the output is not tested.
struct Case {
  const char* name;
  std::string body;  // the file's content; empty: no file at all
  int exitCode;
  std::vector<std::string> lines;  // each must appear in the output
};

std::string Values(const nlohmann::json& values) { return values.dump(); }

// The game's own tables and scalar values, sent back as remote values: what a
// designer starts from.
nlohmann::json BuiltIns() {
  // The three tables are strings holding JSON, as the game expects them. The scalars cover a plain
  // number, a number written as a string and a nested object, and the first case requires all of
  // them to be accepted.
  return {{"RewardUnockControll", std::string(content::BuiltInRewardUnlockTable())},
          {"RewardVideoCurrencyControll", std::string(content::BuiltInRewardVideoCurrencyTable())},
          {"LvEnemyDesign", std::string(content::BuiltInLevelEnemyTable())},
          {"Minor", 12},
          {"TimeSpawnBomb", "2.5"},
          {"Inter_Ad_Configs", {{"DelayFirst", 40}}}};
}

// The copy with bad values touches seven keys. Its 20 problems are one each for Minor, OptionMove,
// Nonsense, levelEnemyDatas and the repeated stt, two for RewardUnockControll and 13 for
// LvEnemyDesign.
TEST(CheckConfigRun, ReportsEachValueTheGameWouldNotTakeWithItsFallback) {
  engine::testing::TempDir temp;
  nlohmann::json bad = BuiltIns();
  bad["Minor"] = "abc";
  // A fraction is not cut down to 2: the whole value is refused and the fallback 0 is used.
  bad["OptionMove"] = 2.5;
  bad["Nonsense"] = 1;
  bad["levelEnemyDatas"] = "[]";
  bad["RewardUnockControll"] = R"({"percentBonusRewardPerGame": 20, "currencyBonusWinGame": -5})";
  bad["RewardVideoCurrencyControll"] =
      R"({"rewardVideoCurrency": [{"stt": 1, "valueCurrency": 100}, {"stt": 1, "valueCurrency": 200}]})";
  // Gives 13 problems: the short table, the health of 20 cut to 15, three faults in the second
  // entry (text for health, no dame, a negative amount), and one for each of the level indices 2
  // to 9, which have no entry.
  bad["LvEnemyDesign"] =
      R"({"lvEnemyDesign": [{"lv": 1, "minTimeThrow": 4, "maxTimeThrow": 6, "health": 20, "dame": 1, "amountBombEnemy": 1},)"
      R"( {"lv": 2, "minTimeThrow": 4, "maxTimeThrow": 6, "health": "3", "amountBombEnemy": -1}]})";
  // A null member, and one named in another case, are left out: the game
  // fills them from the nearest entry and says so.
  nlohmann::json table = nlohmann::json::parse(content::BuiltInLevelEnemyTable());
  // Entries count from 0 while lv counts from 1, so this is lv 4, and its health is taken from
  // entry 2.
  table["lvEnemyDesign"][3]["health"] = nullptr;
  table["lvEnemyDesign"][4].erase("dame");
  table["lvEnemyDesign"][4]["Dame"] = 2;
  nlohmann::json leftOut = BuiltIns();
  leftOut["LvEnemyDesign"] = table.dump();
  nlohmann::json noTables = BuiltIns();
  // Text that is not JSON loses the whole table: one problem for the value and one for each of the
  // ten level indices. With the empty video table below, that makes 12 problems in 2 keys.
  noTables["LvEnemyDesign"] = "not json";
  noTables["RewardVideoCurrencyControll"] = R"({"rewardVideoCurrency": []})";
  // A single fault, to check that the summary says "1 problem in 1 key" in the singular.
  nlohmann::json oneBad = BuiltIns();
  oneBad["TimeSpawnBomb"] = "soon";

  const std::vector<Case> cases = {
      {"built-ins", Values(BuiltIns()), 0, {"6 keys, every value taken as it is"}},
      {"bad values",
       Values(bad),
       1,
       {"Minor: does not read as a whole number (value \"abc\"); the game uses 10",
        "OptionMove: does not read as a whole number (value \"2.5\"); the game uses 0",
        "Nonsense: is not a key of the game, which ignores it",
        "levelEnemyDatas: is rebuilt from LvEnemyDesign at the end of every load",
        "RewardUnockControll: the record has no 'multiplyBonusCurrencyReward'; the game uses 0",
        "RewardUnockControll: the record 'currencyBonusWinGame' is negative",
        "RewardVideoCurrencyControll: entry 1 repeats stt 1", "LvEnemyDesign: holds 2 levels; the game needs 10",
        "LvEnemyDesign entry 0 (lv 1): health 20 is outside 0..15; using 15",
        "LvEnemyDesign: entry 1 (lv 2) 'health' is not a JSON number (value \"\\\"3\\\"\"); the game uses 0",
        "LvEnemyDesign: entry 1 (lv 2) 'amountBombEnemy' is negative",
        "LvEnemyDesign entry 1 (lv 2) has no 'dame'; using entry 0's",
        "LvEnemyDesign has no entry for level index 9 (it holds 2)", "20 problems in 7 keys"}},
      {"left-out members",
       Values(leftOut),
       1,
       {"LvEnemyDesign entry 3 (lv 4) has no 'health'; using entry 2's",
        "LvEnemyDesign entry 4 (lv 5) has no 'dame'; using entry 3's", "2 problems in 1 key\n"}},
      {"one bad value", Values(oneBad), 1, {"1 problem in 1 key\n"}},
      {"unreadable tables",
       Values(noTables),
       1,
       {"LvEnemyDesign: is empty or not a JSON object (value \"not json\"); the game uses levelEnemyDatas as it was, "
        "[]",
        "LvEnemyDesign has no entries; level index 0 plays with the defaults",
        "RewardVideoCurrencyControll: has no entry, so currency videos pay nothing", "12 problems in 2 keys\n"}},
      {"malformed JSON", R"({"Minor": )", 1, {"is not JSON: the game would take no value from it"}},
      {"not an object", "[1, 2]", 1, {"is not a JSON object"}},
      {"deep nesting", "{\"Minor\": " + std::string(100000, '['), 1, {"over the limit of 64"}},
      {"no such file", "", 2, {"cannot read"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = temp.File(std::string(c.name) + ".json");
    // An empty body leaves the file unwritten, which is how the "no such file" case gets a missing
    // path. Otherwise the unnamed stream closes here, before the command reads the file.
    if (!c.body.empty()) std::ofstream(path) << c.body;
    const testing::Outcome run = RunGame("check-config '" + path + "'");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    for (const std::string& line : c.lines)
      EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  }
}

// A file whose read fails midway (here: a file the kernel refuses to read
// from its first byte) is a usage error with the reason, like a missing one.
TEST(CheckConfigRun, UsageErrorsExitWithTwo) {
  engine::testing::TempDir temp;
  for (const std::string& arguments :
       {std::string("check-config"), "check-config '" + temp.File("") + "'", std::string("check-config a.json b.json"),
        std::string("check-config /proc/self/mem")}) {
    const testing::Outcome run = RunGame(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
    // The C++ runtime prints this word when an uncaught exception ends the process, so its absence
    // shows that the error was handled.
    EXPECT_EQ(run.output.find("terminate"), std::string::npos) << arguments << "\n" << run.output;
  }
  // The loop checks only exit codes and the absence of a crash, so this run is repeated to check
  // that the message names the file.
  const testing::Outcome unreadable = RunGame("check-config /proc/self/mem");
  EXPECT_NE(unreadable.output.find("cannot read '/proc/self/mem'"), std::string::npos) << unreadable.output;
}

}  // namespace
}  // namespace app
