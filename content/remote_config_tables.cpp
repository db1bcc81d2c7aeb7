#include "content/remote_config_tables.h"

#include <string>

#include "game/config/remote_config.h"

namespace content {

std::string_view BuiltInRewardUnlockTable() {
  // Five wins fill the unlock bar; a video triples the win reward.
  return R"({"percentBonusRewardPerGame": 20, "multiplyBonusCurrencyReward": 3, "currencyBonusWinGame": 50})";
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
  // One entry per level index 0..9 (lv 1..10), tuned with the autoplay bot
  // so that a newcomer wins the first level nearly always and each level
  // after it is a little harder (the mini boss and the boss hard, but
  // beatable). Enemies throw sooner and bring more bombs as the cycle goes on;
  // every bomb takes one of the player's five health steps. Health is per
  // enemy, so it is set against the layout's size (1, 1, 2, 2, 3 enemies, the
  // mini boss, 2, 3, 3): the first level's lone enemy falls to two hits. The
  // number of enemy bombs in play weighs most, then the health to take in all.
  // Index 9 is the boss level: the boss's own health is scene data and it
  // throws no bombs, so its entry only needs to stay in range.
  return R"({"lvEnemyDesign": [
    {"lv": 1,  "minTimeThrow": 4.0, "maxTimeThrow": 6.0, "health": 2,  "dame": 1, "amountBombEnemy": 1},
    {"lv": 2,  "minTimeThrow": 3.6, "maxTimeThrow": 5.4, "health": 3,  "dame": 1, "amountBombEnemy": 1},
    {"lv": 3,  "minTimeThrow": 3.0, "maxTimeThrow": 4.6, "health": 2,  "dame": 1, "amountBombEnemy": 1},
    {"lv": 4,  "minTimeThrow": 2.8, "maxTimeThrow": 4.4, "health": 3,  "dame": 1, "amountBombEnemy": 1},
    {"lv": 5,  "minTimeThrow": 2.4, "maxTimeThrow": 4.0, "health": 2,  "dame": 1, "amountBombEnemy": 1},
    {"lv": 6,  "minTimeThrow": 2.2, "maxTimeThrow": 3.6, "health": 8,  "dame": 1, "amountBombEnemy": 1},
    {"lv": 7,  "minTimeThrow": 2.1, "maxTimeThrow": 3.4, "health": 3,  "dame": 1, "amountBombEnemy": 2},
    {"lv": 8,  "minTimeThrow": 2.0, "maxTimeThrow": 3.2, "health": 2,  "dame": 1, "amountBombEnemy": 2},
    {"lv": 9,  "minTimeThrow": 1.8, "maxTimeThrow": 3.0, "health": 2,  "dame": 1, "amountBombEnemy": 3},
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
