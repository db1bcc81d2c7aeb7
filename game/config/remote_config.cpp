/*
 * Ends each load cycle by decoding the three table texts into the fields the game reads, and lists
 * the fields the configuration knows. Each Load method decodes into a local first and replaces its
 * table only on success, so an unreadable text leaves the earlier table in use. Problems go both
 * to the log and to Report, which carries the offending text and what is used instead.
 */
#include "game/config/remote_config.h"

#include "engine/core/log.h"
#include "game/config/enemy_level_container.h"
#include "game/config/level_enemy_table.h"
#include "game/config/reward_unlock_container.h"
#include "game/config/reward_video_currency_container.h"

namespace {

void LogUnreadable(const char* key) {
  engine::log::Error(engine::Str("RemoteConfig: ", key, " is empty or not a JSON object; its table is kept as it was"));
}

}  // namespace

// `table` must be spelled as in FieldTable, which is searched for the field so that the report can
// show the value kept. A name that matches no field is logged but not reported.
void RemoteConfig::ReportUnreadable(const char* key, const std::string& text, const char* table) {
  LogUnreadable(key);
  for (const ConfigField& field : FieldTable()) {
    if (field.key() != table) continue;
    Report({key, text, "is empty or not a JSON object", std::string(table) + " as it was, " + field.ReportForm()});
  }
}

// The tables are decoded before the base ends the cycle, so they are already rebuilt when its part
// runs.
void RemoteConfig::EndLoad(bool isNew) {
  LoadRewardVideoCurrencyControll();
  LoadRewardUnlockControll();
  LoadLevelEnemy();
  RemoteConfigSDK::EndLoad(isNew);
}

void RemoteConfig::LoadRewardVideoCurrencyControll() {
  auto table = RewardVideoCurrencyContainer::JsonDecode(RewardVideoCurrencyControll);
  if (!table) {
    return ReportUnreadable("RewardVideoCurrencyControll", RewardVideoCurrencyControll, "rewardVideoCurrencyData");
  }
  // An empty table is still a valid one: it is reported, then replaces the earlier table below.
  if (table->Empty()) {
    engine::log::Warning("RemoteConfig: RewardVideoCurrencyControll has no entry; currency videos pay nothing");
    Report({"RewardVideoCurrencyControll", RewardVideoCurrencyControll, "has no entry, so currency videos pay nothing",
            ""});
  }
  rewardVideoCurrencyData = std::move(*table);
}

void RemoteConfig::LoadRewardUnlockControll() {
  auto data = RewardUnlockContainer::JsonDecode(RewardUnockControll);
  if (!data) return ReportUnreadable("RewardUnockControll", RewardUnockControll, "rewardUnlockData");
  rewardUnlockData = *data;
}

// Values not taken as they are do not reject the table; only a text that fails to decode does.
// Each one is reported as it is found, and the log gets their count.
void RemoteConfig::LoadLevelEnemy() {
  std::size_t untaken = 0;
  auto levels = EnemyLevelContainer::JsonDecode(LvEnemyDesign, [&](const ConfigProblem& problem) {
    ++untaken;
    Report(problem);
  });
  if (!levels) return ReportUnreadable("LvEnemyDesign", LvEnemyDesign, "levelEnemyDatas");
  // One line however many there are: the text is outside input.
  if (untaken > 0) {
    engine::log::Warning(engine::Str("RemoteConfig: LvEnemyDesign holds ", untaken,
                                     " values the game does not take as they are; check-config lists them"));
  }
  // Must come before the move below, which empties `levels`. A short table is still stored, as
  // LevelEnemyTable::Resolve copes with indices past its end.
  if (const std::optional<ConfigProblem> problem = LevelEnemyTable::CheckLength(*levels, LvEnemyDesign)) {
    engine::log::Warning("RemoteConfig: LvEnemyDesign " + problem->problem);
    Report(*problem);
  }
  levelEnemyDatas = std::move(*levels);
}

// Lists the texts beside the tables decoded from them, then adds the base's own fields. A new
// tunable value needs a line here to be part of the list.
std::vector<ConfigField> RemoteConfig::FieldTable() {
  std::vector<ConfigField> fields = {
      ConfigField::Bind("Inter_Ad_Configs", Inter_Ad_Configs),
      ConfigField::Bind("Minor", Minor),
      ConfigField::Bind("RewardUnockControll", RewardUnockControll),
      ConfigField::Bind("rewardUnlockData", rewardUnlockData),
      ConfigField::Bind("RewardVideoCurrencyControll", RewardVideoCurrencyControll),
      ConfigField::Bind("rewardVideoCurrencyData", rewardVideoCurrencyData),
      ConfigField::Bind("OptionMove", OptionMove),
      ConfigField::Bind("SpeedMoveCharacter", SpeedMoveCharacter),
      ConfigField::Bind("SpeedMoveTarget", SpeedMoveTarget),
      ConfigField::Bind("LvEnemyDesign", LvEnemyDesign),
      ConfigField::Bind("levelEnemyDatas", levelEnemyDatas),
      ConfigField::Bind("TimeSpawnBomb", TimeSpawnBomb),
  };
  std::vector<ConfigField> base = RemoteConfigSDK::FieldTable();
  fields.insert(fields.end(), base.begin(), base.end());
  return fields;
}
