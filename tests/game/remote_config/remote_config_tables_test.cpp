/*
 * Decodes the JSON texts of the reward video, unlock and enemy level tables and checks what each
 * yields. Every decoder takes a text whose root is an object and gives back an optional: no value
 * means the text could not be read, while a readable object that lacks the table's array still
 * gives a table, an empty one. The reward video and level tables are also encoded and decoded
 * again, so the two directions must agree on member names, order and number format.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "game/config/enemy_level_container.h"
#include "game/config/reward_unlock_container.h"
#include "game/config/reward_video_currency_container.h"

namespace {

using engine::CaptureSink;

// The first entry with a given stt wins: the second stt 1, worth 200, is skipped with one log
// line, so position 1 holds stt 2 with 300.
TEST(RemoteConfigTables, RewardVideosKeepTheFirstOfEachSttInArrayOrder) {
  CaptureSink log;
  const auto table = RewardVideoCurrencyContainer::JsonDecode(R"({"rewardVideoCurrency": [
      {"stt": 1, "valueCurrency": 100}, {"stt": 1, "valueCurrency": 200}, {"stt": 2, "valueCurrency": 300}]})");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->Count(), 2u);
  EXPECT_EQ(table->At(0).second.valueCurrency, 100);
  EXPECT_EQ(table->At(1).second.valueCurrency, 300);
  EXPECT_EQ(*table->Find(2), (RewardVideoCurrencyData{2, 300}));
  EXPECT_EQ(log.Count("Duplicate: 1"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);

  // Order is the array's, not the keys'.
  const auto reversed = RewardVideoCurrencyContainer::JsonDecode(
      R"({"rewardVideoCurrency": [{"stt": 9, "valueCurrency": 1}, {"stt": 3, "valueCurrency": 2}]})");
  EXPECT_EQ(reversed->At(0).first, 9);

  // An object without a usable array is a valid, empty table, so a caller can tell it from the
  // unreadable texts below, which give no value at all.
  for (const char* empty : {"{}", R"({"rewardVideoCurrency": null})", R"({"other": []})"}) {
    ASSERT_TRUE(RewardVideoCurrencyContainer::JsonDecode(empty)) << empty;
    EXPECT_TRUE(RewardVideoCurrencyContainer::JsonDecode(empty)->Empty()) << empty;
  }
  for (const char* unreadable : {"", "[]", "{\"rewardVideoCurrency\": [", "null"}) {
    EXPECT_FALSE(RewardVideoCurrencyContainer::JsonDecode(unreadable)) << unreadable;
  }
}

// The map's own keys "b" and "a" never reach the text. Entries go out in the order they were
// added, so stt 2 comes before stt 1, and decoding keeps that order.
TEST(RemoteConfigTables, RewardVideoEncodeWritesTheMapsEntriesInOrder) {
  OrderedMap<std::string, RewardVideoCurrencyData> map;
  ASSERT_TRUE(map.Add("b", {2, 250}));
  ASSERT_TRUE(map.Add("a", {1, 100}));
  const std::string text = RewardVideoCurrencyContainer::JsonEncode(map);
  EXPECT_EQ(text, R"({"rewardVideoCurrency":[{"stt":2,"valueCurrency":250},{"stt":1,"valueCurrency":100}]})");
  const auto back = RewardVideoCurrencyContainer::JsonDecode(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->At(0).second, (RewardVideoCurrencyData{2, 250}));
  EXPECT_EQ(RewardVideoCurrencyContainer::JsonEncode({}), R"({"rewardVideoCurrency":[]})");
}

TEST(RemoteConfigTables, UnlockAndLevelTablesReadByMemberName) {
  const auto unlock =
      RewardUnlockContainer::JsonDecode(R"({"percentBonusRewardPerGame": 25, "currencyBonusWinGame": 40})");
  ASSERT_TRUE(unlock);
  // The middle member is not in the text and stays 0.
  EXPECT_EQ(*unlock, (RewardUnlockData{25, 0, 40}));
  EXPECT_FALSE(RewardUnlockContainer::JsonDecode("[25]"));

  const auto levels = EnemyLevelContainer::JsonDecode(R"({"lvEnemyDesign": [
      {"lv": 1, "minTimeThrow": 1.5, "maxTimeThrow": 2, "health": 4, "dame": 1, "amountBombEnemy": 2.0},
      {"lv": 2, "health": 6, "amountBombEnemy": 2.5}]})");
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->size(), 2u);
  // The count is written as 2.0, which is still a whole number and reads as 2; the 2.5 of the next
  // entry is not.
  EXPECT_EQ((*levels)[0], (LevelEnemyData{1, 1.5f, 2.0f, 4.0f, 1.0f, 2}));
  EXPECT_EQ((*levels)[1].health, 6.0f);
  EXPECT_EQ((*levels)[1].amountBombEnemy, 0);  // not a whole number: the default stays
  EXPECT_TRUE(EnemyLevelContainer::JsonDecode("{}")->empty());
  EXPECT_FALSE(EnemyLevelContainer::JsonDecode(""));
}

// Values such as 3.6 and 0.1 have no exact float form, so the encoder must write digits that read
// back to the very same float. Searching backwards from position 0 makes the first check a prefix
// match.
TEST(RemoteConfigTables, LevelTableEncodeReadsBackAsItWas) {
  const std::vector<LevelEnemyData> entries = {{1, 3.6f, 5.4f, 3.0f, 1.0f, 2}, {2, 0.1f, 10.0f, 15.0f, 2.0f, 0}};
  const std::string text = EnemyLevelContainer::JsonEncode(entries);
  EXPECT_EQ(text.rfind(R"({"lvEnemyDesign":[{"lv":1,"minTimeThrow":3.6,"maxTimeThrow":5.4,"health":3,"dame":1,)", 0),
            0u)
      << text;
  const auto back = EnemyLevelContainer::JsonDecode(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, entries);
}

}  // namespace
