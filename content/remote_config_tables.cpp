#include "content/remote_config_tables.h"

#include <string>

#include "game/config/remote_config.h"

namespace content {

std::string_view BuiltInRewardUnlockTable() {
  // Set with `pebblemoor balance --economy` against the catalogue's prices:
  // a win pays 100 (300 by video), while the lucky wheel pays about 1800 a
  // spin every fifth level, so the wheel carries the economy; the bar grants
  // an item every twentieth win, which leaves the coin items to be bought.
  // A player who never watches a video then buys the 300-coin skin by level
  // 3 and one of the four dear items at levels 10, 20, 30 and 40.
  return R"({"percentBonusRewardPerGame": 5, "multiplyBonusCurrencyReward": 3, "currencyBonusWinGame": 100})";
}

std::string_view BuiltInRewardVideoCurrencyTable() {
  // Each currency video pays more than the last, up to the last entry, which
  // then repeats.
  return R"({"rewardVideoCurrency": [
    {"stt": 1, "valueCurrency": 100},
    {"stt": 2, "valueCurrency": 150},
    {"stt": 3, "valueCurrency": 200},
    {"stt": 4, "valueCurrency": 300},
    {"stt": 5, "valueCurrency": 400}
  ]})";
}

std::string_view BuiltInLevelEnemyTable() {
  // One entry per level index 0..9 (lv 1..10), found by
  //   pebblemoor tune --target content/level_curve_target.json --runs 200
  // for the curve of bot win rates that file asks for: the first level won
  // nearly always (96%), the difficulty rising to index 4 (86%), the mini boss
  // a peak (71%), a breather after it (91%) and a climb again to the boss
  // (79%), itself harder than the level before it (84%) and the first of the
  // next cycle. Health is per enemy, against the layouts' 1, 1, 2, 2, 3
  // enemies, the mini boss, 2, 3, 3: the ordinary levels past the first two
  // fall to one hit per enemy and get their danger from the number of enemy
  // bombs and how soon they are thrown. Index 9 is the boss level: the boss's
  // own health and spells are scene data and it throws no bombs, so its
  // entry changes nothing and only needs to stay in range.
  return R"({"lvEnemyDesign": [
    {"lv": 1,  "minTimeThrow": 4.0, "maxTimeThrow": 6.0, "health": 2,  "dame": 1, "amountBombEnemy": 1},
    {"lv": 2,  "minTimeThrow": 3.6, "maxTimeThrow": 5.4, "health": 2,  "dame": 1, "amountBombEnemy": 1},
    {"lv": 3,  "minTimeThrow": 3.0, "maxTimeThrow": 4.6, "health": 1,  "dame": 1, "amountBombEnemy": 3},
    {"lv": 4,  "minTimeThrow": 2.8, "maxTimeThrow": 4.4, "health": 1,  "dame": 1, "amountBombEnemy": 3},
    {"lv": 5,  "minTimeThrow": 1.7, "maxTimeThrow": 2.8, "health": 1,  "dame": 1, "amountBombEnemy": 2},
    {"lv": 6,  "minTimeThrow": 1.0, "maxTimeThrow": 1.6, "health": 5,  "dame": 1, "amountBombEnemy": 1},
    {"lv": 7,  "minTimeThrow": 2.1, "maxTimeThrow": 3.4, "health": 1,  "dame": 1, "amountBombEnemy": 2},
    {"lv": 8,  "minTimeThrow": 2.0, "maxTimeThrow": 3.2, "health": 1,  "dame": 1, "amountBombEnemy": 2},
    {"lv": 9,  "minTimeThrow": 3.9, "maxTimeThrow": 5.5, "health": 1,  "dame": 1, "amountBombEnemy": 2},
    {"lv": 10, "minTimeThrow": 1.2, "maxTimeThrow": 2.2, "health": 15, "dame": 1, "amountBombEnemy": 3}
  ]})";
}

void SetBuiltInRemoteConfig(RemoteConfig& config, const platform::DeploymentSettings& settings) {
  config.RewardUnockControll = std::string(BuiltInRewardUnlockTable());
  config.RewardVideoCurrencyControll = std::string(BuiltInRewardVideoCurrencyTable());
  config.LvEnemyDesign = std::string(BuiltInLevelEnemyTable());
  config.AdminPassword = settings.adminPassword;
}

}  // namespace content
