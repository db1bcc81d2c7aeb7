#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/economy_report.h"
#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

// A small economy worked out by hand. A win pays 10 (30 by video; the second
// player claims half its wins by video: 20 a win), the bar grants an item
// every second win, and the wheel after level 5 pays 100 with weight 1 or,
// with weight 3, a skin (no coins) while one is on offer: 25 on average.
// The buyer takes the cheapest item first, the bar the first in catalogue
// order, so they compete:
//   without videos: L1 10; L2 grant skin 1, 20, buy skin 2 (15) -> 5; L3 15;
//     L4 grant pet 0 (nothing is left to buy), 25; L5 35 with the wheel -> 60;
//     L6 grant pet 1 (the bar takes a video item too), 70.
//   with videos: L1 20, buy skin 2 -> 5; L2 grant skin 1, 25, buy pet 0 -> 0;
//     L3 20; L4 grant pet 1, 40; L5 45 -> 85; L6 nothing left to grant, 105.
TEST(EconomyReport, AHandWorkedRunOfSixLevels) {
  EconomyInputs in;
  in.winBonus = 10;
  in.videoMultiplier = 3;
  in.unlockPercent = 50;
  in.wheelCoins = {100, 40};
  in.wheelWeights = {1, 3};
  in.wheelSkinSector = 1;
  in.skins = {{"skin 0", 0, false, 0}, {"skin 1", 40, false, 0}, {"skin 2", 15, false, 0}};
  in.pets = {{"pet 0", 25, false, 0}, {"pet 1", 0, true, 0}};

  const Economy e = ComputeEconomy(in, 0.5, 6);
  ASSERT_EQ(e.levels.size(), 6u);
  const double coins[2][6] = {{10, 10, 10, 10, 35, 10}, {20, 20, 20, 20, 45, 20}};
  const double balance[2][6] = {{10, 5, 15, 25, 60, 70}, {5, 0, 20, 40, 85, 105}};
  for (std::size_t who = 0; who < 2; ++who) {
    for (std::size_t n = 0; n < 6; ++n) {
      EXPECT_DOUBLE_EQ(e.levels[n].coins[who], coins[who][n]) << "player " << who << " level " << n + 1;
      EXPECT_DOUBLE_EQ(e.levels[n].balance[who], balance[who][n]) << "player " << who << " level " << n + 1;
    }
  }
  EXPECT_TRUE(e.levels[4].wheel);
  EXPECT_DOUBLE_EQ(e.levels[4].cumulated[0], 75.0);
  EXPECT_DOUBLE_EQ(e.levels[4].wheelShare[0], 25.0 / 75.0);
  EXPECT_DOUBLE_EQ(e.levels[5].cumulated[1], 145.0);

  const struct {
    std::size_t item;
    std::array<int, 2> bought, granted;
  } fates[] = {
      {1, {0, 0}, {2, 2}},  // skin 1: the bar's first pick for both
      {2, {2, 1}, {0, 0}},  // skin 2: the cheapest, bought
      {3, {0, 2}, {4, 0}},  // pet 0
      {4, {0, 0}, {6, 4}},  // pet 1, a video item, still granted
  };
  for (const auto& f : fates) {
    EXPECT_EQ(e.items[f.item].boughtAt, f.bought) << e.items[f.item].name;
    EXPECT_EQ(e.items[f.item].grantedAt, f.granted) << e.items[f.item].name;
  }
  EXPECT_EQ(e.items[0].price, "owned from the start");
  EXPECT_EQ(e.items[4].price, "a video");

  const std::string table = EconomyTable(in, e);
  EXPECT_NE(table.find("without videos: the first purchase at level 2 (skin 2); the longest wait for a purchase "
                       "4 levels (after level 2); 70 coins unspent after level 6"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("pays 25 coins on average while a skin is on offer, 55 after"), std::string::npos) << table;
  const std::string csv = EconomyCsv(e);
  EXPECT_NE(csv.find("\n2,1,0,10.00,20.00,0.0000,5.00,skin 2,skin 1,20.00,40.00,0.0000,0.00,pet 0,skin 1\n"),
            std::string::npos)
      << csv;
}

// The run reads the reward values the game would load from the file, and
// --csv then carries the economy.
TEST(EconomyReport, BalanceEconomyReadsTheRewardsInForce) {
  engine::testing::TempDir temp;
  const std::string values = temp.File("rewards.json");
  std::ofstream(values)
      << nlohmann::
             json{{"RewardUnockControll",
                   R"({"percentBonusRewardPerGame": 0, "multiplyBonusCurrencyReward": 2, "currencyBonusWinGame": 7})"}}
                 .dump();
  const std::string csv = temp.File("economy.csv");
  const testing::Outcome run =
      testing::RunGame("balance --runs 1 --jobs 2 --economy --remote-values '" + values + "' --csv '" + csv + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("a win pays 7 coins, 14 when claimed by video"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\n   50      9  "), std::string::npos) << run.output;
  const std::string text = testing::FileText(csv);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 51) << text;
  EXPECT_EQ(text.rfind("level,index,wheel,", 0), 0u) << text;
}

}  // namespace
}  // namespace app
