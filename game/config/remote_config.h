#pragma once

#include <string>
#include <vector>

#include "game/config/inter_ad_configs.h"
#include "game/config/level_enemy_data.h"
#include "game/config/reward_unlock_data.h"
#include "game/config/reward_video_currency_data.h"
#include "remote_config/ordered_map.h"
#include "remote_config/remote_config_sdk.h"

// Every tunable value of the game, with its built-in default, overlaid by the
// remote configuration once at start-up (see RemoteConfigSDK). Readers read
// the fields directly: before the load ends they see the built-ins.
//
//   float wait = RemoteConfig::Instance().TimeSpawnBomb;
//
// The three table texts and AdminPassword are set by the start scene when it
// places the object; an instance made on demand has empty table texts. Each
// load cycle ends by decoding the texts into their tables.
class RemoteConfig : public RemoteConfigSDK {
 public:
  InterAdConfigs Inter_Ad_Configs;
  int Minor = 10;
  std::string RewardUnockControll;  // JSON text, decoded into rewardUnlockData
  RewardUnlockData rewardUnlockData;
  std::string RewardVideoCurrencyControll;  // JSON text, decoded into rewardVideoCurrencyData
  OrderedMap<int, RewardVideoCurrencyData> rewardVideoCurrencyData;
  // The player's control scheme: 0 the first, anything else the second.
  int OptionMove = 0;
  float SpeedMoveCharacter = 50.0f;  // degrees per second
  float SpeedMoveTarget = 75.0f;     // degrees per second
  std::string LvEnemyDesign;         // JSON text, decoded into levelEnemyDatas
  std::vector<LevelEnemyData> levelEnemyDatas;
  float TimeSpawnBomb = 3.0f;  // seconds before a used bomb slot respawns

  // Decodes the three tables, then ends the cycle as the base does.
  void EndLoad(bool isNew) override;
  // Each re-decodes one table from its text. A text that is empty or not a
  // JSON object keeps the table as it was (empty before the first decode) and
  // logs one error naming the key.
  void LoadRewardVideoCurrencyControll();
  void LoadRewardUnlockControll();
  void LoadLevelEnemy();

  std::vector<ConfigField> FieldTable() override;

  // The decoded tables, each rebuilt from its text key at the end of every
  // load cycle: a remote value under a table's own key has no lasting effect.
  struct DecodedTable {
    const char* field;
    const char* textKey;
  };
  static constexpr DecodedTable kDecodedTables[] = {{"rewardUnlockData", "RewardUnockControll"},
                                                    {"rewardVideoCurrencyData", "RewardVideoCurrencyControll"},
                                                    {"levelEnemyDatas", "LvEnemyDesign"}};

 private:
  // Logs and reports a table text that does not decode; `table` keeps its value.
  void ReportUnreadable(const char* key, const std::string& text, const char* table);
};
