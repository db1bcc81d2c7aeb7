#include "game/config/level_enemy_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/config/enemy_level_container.h"
#include "game/data/level_cycle.h"
#include "remote_config/json_object.h"

namespace {

std::vector<LevelEnemyData> Decode(const std::string& text, std::vector<std::string>* problems = nullptr) {
  auto entries = EnemyLevelContainer::JsonDecode(text, [&](const ConfigProblem& p) {
    if (problems) problems->push_back(p.problem + " (value " + p.value + "); uses " + p.fallback);
  });
  EXPECT_TRUE(entries) << text;
  return entries ? *entries : std::vector<LevelEnemyData>{};
}

// The decoder reads each entry once and keeps what the text left out: a
// member not named (names match exactly, as for every table) or null is
// absent; one of the wrong kind is given, plays as 0, and is reported; an
// element that is not an object is dropped and reported.
TEST(LevelEnemyTable, DecodingKnowsWhatEachEntryLeftOut) {
  std::vector<std::string> problems;
  const std::vector<LevelEnemyData> entries = Decode(R"({"lvEnemyDesign": [
    {"lv": 1, "minTimeThrow": 1, "maxTimeThrow": 2, "health": 4, "dame": 1, "amountBombEnemy": 1},
    7,
    {"lv": 2, "minTimeThrow": 1, "maxTimeThrow": 2, "health": null, "HEALTH": 5, "dame": "3"}]})",
                                                     &problems);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0].absent.empty());
  const LevelEnemyData& second = entries[1];
  EXPECT_EQ(second.lv, 2);
  EXPECT_TRUE(second.absent.Has(&LevelEnemyData::health));
  EXPECT_TRUE(second.absent.Has(&LevelEnemyData::amountBombEnemy));
  EXPECT_FALSE(second.absent.Has(&LevelEnemyData::dame));
  EXPECT_FALSE(second.absent.Has(&LevelEnemyData::minTimeThrow));
  EXPECT_EQ(second.dame, 0.0f);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "element 1 is not an object (value 7); uses the table without it",
                          "entry 1 (lv 2) 'dame' is not a JSON number (value \"3\"); uses 0",
                      }));

  EXPECT_TRUE(Decode("{}").empty());
  EXPECT_TRUE(Decode(R"({"lvEnemyDesign": {"lv": 1}})").empty());
  EXPECT_FALSE(EnemyLevelContainer::JsonDecode("[]"));
}

// What a level index plays with: a short table gives the last entry, a left-out
// member the nearest entry's value, a health outside the bar the nearest end
// of it; each with an error naming the entry.
TEST(LevelEnemyTable, ResolveRepairsBrokenEntries) {
  engine::CaptureSink log;
  std::vector<LevelEnemyData> table = Decode(R"({"lvEnemyDesign": [
    {"lv": 1, "minTimeThrow": 1, "maxTimeThrow": 2, "health": 4, "dame": 1, "amountBombEnemy": 1},
    {"lv": 2, "minTimeThrow": 1, "maxTimeThrow": 2, "health": 5, "amountBombEnemy": 2},
    {"lv": 3, "minTimeThrow": 1, "maxTimeThrow": 2, "health": 6, "dame": 3, "amountBombEnemy": 3}]})");
  ASSERT_EQ(table.size(), 3u);

  EXPECT_EQ(LevelEnemyTable::Resolve(table, 0), table[0]);
  EXPECT_TRUE(log.Lines().empty());

  const LevelEnemyData filled = LevelEnemyTable::Resolve(table, 1);
  EXPECT_EQ(filled.dame, 1.0f);  // entry 0 is as near as entry 2, and lower
  EXPECT_TRUE(filled.absent.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "LvEnemyDesign entry 1 (lv 2) has no 'dame'; using entry 0's"), 1);

  const LevelEnemyData last = LevelEnemyTable::Resolve(table, 8);
  EXPECT_EQ(last.lv, 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "no entry for level index 8 (it holds 3)"), 1);

  struct Case {
    float health, expected;
  };
  for (const Case c : {Case{-2.0f, 0.0f}, Case{15.0f, 15.0f}, Case{16.5f, 15.0f}, Case{0.0f, 0.0f}}) {
    log.Clear();
    table[2].health = c.health;
    EXPECT_EQ(LevelEnemyTable::Resolve(table, 2).health, c.expected) << c.health;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is outside 0..15"), c.health == c.expected ? 0 : 1);
  }

  // No entry gives the member: the default, said so.
  std::vector<LevelEnemyData> bare = Decode(R"({"lvEnemyDesign": [{"lv": 1, "dame": 2}]})");
  const LevelEnemyData defaulted = LevelEnemyTable::Resolve(bare, 0);
  EXPECT_EQ(defaulted.health, LevelEnemyTable::Defaults().health);
  EXPECT_EQ(defaulted.dame, 2.0f);
  EXPECT_EQ(log.Count("has no 'health' and no entry has one; using the default"), 1);

  log.Clear();
  EXPECT_EQ(LevelEnemyTable::Resolve({}, 4), LevelEnemyTable::Defaults());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no entries"), 1);
}

// A table shorter than the cycle is named at load; negative counts and times
// are played as they are and named by the checker.
TEST(LevelEnemyTable, ChecksLengthAndNegativeValues) {
  std::vector<LevelEnemyData> table(kLevelsInCycle, LevelEnemyTable::Defaults());
  EXPECT_FALSE(LevelEnemyTable::CheckLength(table, "text"));
  table.pop_back();
  const auto shortTable = LevelEnemyTable::CheckLength(table, "text");
  ASSERT_TRUE(shortTable);
  EXPECT_EQ(shortTable->problem, engine::Str("holds ", kLevelsInCycle - 1, " levels; the game needs ", kLevelsInCycle));
  EXPECT_EQ(shortTable->value, "text");

  table[2].lv = -1;  // a label: anything goes
  table[2].maxTimeThrow = -0.5f;
  table[2].health = -3.0f;  // a range of its own, repaired when played
  table[4].amountBombEnemy = -1;
  std::vector<std::string> lines;
  LevelEnemyTable::CheckValues(table, [&](const ConfigProblem& p) { lines.push_back(p.problem + " = " + p.value); });
  EXPECT_EQ(lines, (std::vector<std::string>{"entry 2 (lv -1) 'maxTimeThrow' is negative = -0.5",
                                             "entry 4 (lv 0) 'amountBombEnemy' is negative = -1"}));
}

// Every member written through the record reads back the same: a tool may
// edit the decoded entries and write the table's text for the game.
TEST(LevelEnemyTable, EntriesWrittenAsTextDecodeAsTheyWere) {
  std::vector<LevelEnemyData> table(3);
  for (int i = 0; i < 3; ++i) {
    table[i] = {i + 1, 0.5f + i, 2.25f + i, 3.0f * i, 0.1f * i, 2 * i};
  }
  const std::string text = engine::json::Dump(json_object::Write(EnemyLevelContainer{table}));
  EXPECT_EQ(Decode(text), table);
}

}  // namespace
