#include "content/remote_config_tables.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/config/enemy_level_container.h"
#include "game/config/remote_config.h"
#include "game/config/reward_unlock_container.h"
#include "game/config/reward_video_currency_container.h"
#include "game/data/level_cycle.h"
#include "platform/cloud/remote_config_service.h"

namespace {

// One complete entry per level index of the cycle, within what the game and
// the tuner play. The curve itself is measured, not read off the fields: the
// table is what `pebblemoor tune --target content/level_curve_target.json`
// found for the bot's win rates that file asks for.
TEST(BuiltInRemoteConfigTables, TheLevelTableHoldsAPlayableEntryPerIndex) {
  const auto levels = EnemyLevelContainer::JsonDecode(content::BuiltInLevelEnemyTable());
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->size(), static_cast<std::size_t>(kLevelsInCycle));
  for (std::size_t i = 0; i < levels->size(); ++i) {
    SCOPED_TRACE(i);
    const LevelEnemyData& level = (*levels)[i];
    EXPECT_TRUE(level.absent.empty());
    EXPECT_EQ(level.lv, static_cast<int>(i) + 1);
    EXPECT_GE(level.health, 1.0f);  // the health bar holds 0..15
    EXPECT_LE(level.health, 15.0f);
    EXPECT_EQ(level.health, static_cast<int>(level.health));  // whole health steps
    EXPECT_EQ(level.dame, 1.0f);                              // one of the player's five steps per bomb
    EXPECT_GT(level.minTimeThrow, 0.0f);
    EXPECT_LT(level.minTimeThrow, level.maxTimeThrow);
    EXPECT_GE(level.amountBombEnemy, 1);
    EXPECT_LE(level.amountBombEnemy, 3);
  }
  const LevelEnemyData& miniBoss = (*levels)[kMiniBossLevelIndex];  // outlasts its neighbours
  EXPECT_GT(miniBoss.health, (*levels)[kMiniBossLevelIndex - 1].health);
  EXPECT_GT(miniBoss.health, (*levels)[kMiniBossLevelIndex + 1].health);
}

TEST(BuiltInRemoteConfigTables, RewardTablesEscalateAndPay) {
  // Created before the decode so that it captures what decoding logs.
  engine::CaptureSink log;
  const auto videos = RewardVideoCurrencyContainer::JsonDecode(content::BuiltInRewardVideoCurrencyTable());
  ASSERT_TRUE(videos);
  ASSERT_GE(videos->Count(), 3u);
  for (std::size_t i = 1; i < videos->Count(); ++i) {
    EXPECT_GT(videos->At(i).second.valueCurrency, videos->At(i - 1).second.valueCurrency);
  }
  // With the strict rise checked above, a positive first entry makes every later one positive too.
  EXPECT_GT(videos->At(0).second.valueCurrency, 0);
  EXPECT_TRUE(log.Lines().empty());  // no duplicate stt

  const auto unlock = RewardUnlockContainer::JsonDecode(content::BuiltInRewardUnlockTable());
  ASSERT_TRUE(unlock);
  EXPECT_GT(unlock->percentBonusRewardPerGame, 0);
  EXPECT_LE(unlock->percentBonusRewardPerGame, 100);
  EXPECT_GT(unlock->multiplyBonusCurrencyReward, 1);
  EXPECT_GT(unlock->currencyBonusWinGame, 0);
}

// A stand-in service that never gets asked: the cycle below is not ready.
class UnusedService final : public platform::RemoteConfigService {
 public:
  void CheckDependencies(DependencyCallback) override {}
  void Fetch(double, FetchCallback) override {}
  void Activate() override {}
  platform::LastFetchStatus lastFetchStatus() const override { return platform::LastFetchStatus::Failure; }
  platform::ConfigValue GetValue(std::string_view) const override { return {}; }
  platform::ConfigValues FetchedValues() const override { return {}; }
};

TEST(BuiltInRemoteConfigTables, ThePlacedConfigurationDecodesItsBuiltInsCleanly) {
  engine::CaptureSink log;
  engine::Runtime rt;
  rt.AddSystemAs<platform::RemoteConfigService, UnusedService>();
  platform::DeploymentSettings settings;
  settings.adminPassword = "deploy-pass";
  RemoteConfig& config = rt.CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
  content::SetBuiltInRemoteConfig(config, settings);
  EXPECT_EQ(config.AdminPassword, "deploy-pass");

  config.InitRemoteConfig(false);
  EXPECT_EQ(config.levelEnemyDatas.size(), static_cast<std::size_t>(kLevelsInCycle));
  EXPECT_EQ(config.rewardVideoCurrencyData.Count(), 5u);
  EXPECT_EQ(config.rewardUnlockData, *RewardUnlockContainer::JsonDecode(content::BuiltInRewardUnlockTable()));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
