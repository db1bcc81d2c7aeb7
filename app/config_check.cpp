#include "app/config_check.h"

#include <set>
#include <string>

#include "app/loaded_config.h"
#include "engine/core/log.h"
#include "engine/json/outside_json.h"
#include "game/config/level_enemy_table.h"
#include "game/config/remote_config.h"
#include "game/data/level_cycle.h"
#include "remote_config/json_object.h"
#include "remote_config/member_problem.h"

namespace app {

namespace {

using engine::json::Dump;
using json_object::Json;

class Checker {
 public:
  Checker(const platform::ConfigValues& values, std::vector<ConfigProblem>& out) : values_(values), out_(out) {}

  void Add(std::string key, std::string value, std::string problem, std::string fallback) {
    out_.push_back({std::move(key), std::move(value), std::move(problem), std::move(fallback)});
  }

  // The members of record T that `object` leaves out or gives in a kind the
  // table decoders do not take: each keeps T's default. The callers have
  // already said when `object` is no object at all (nothing is noted then).
  template <json_object::Record T>
  void Members(const char* key, const std::string& where, const Json& object) {
    const T defaults{};
    T record;
    (void)json_object::ReadNoting(
        object, record, [&](std::size_t, const auto& member, json_object::Given given, const Json* value) {
          if (given != json_object::Given::kValue) {
            out_.push_back(MemberProblem(key, where, member, given, value, defaults.*member.field));
          }
        });
  }

  template <class V>
  void NotNegative(const char* key, const std::string& where, const char* name, V value) {
    if (value < 0) {
      Add(key, engine::Str(value), where + " '" + name + "' is negative", "it as it is");
    }
  }

  // The elements of the array member `list` of a table text; none when the
  // text does not decode (the load has said so).
  static Json Elements(const std::string& text, const char* list) {
    const std::optional<Json> object = json_object::ParseObject(text);
    if (!object) return Json::array();
    auto it = object->find(list);
    return it != object->end() && it->is_array() ? *it : Json::array();
  }

  void Keys(RemoteConfig& config) {
    std::set<std::string> known;
    for (const ConfigField& field : config.FieldTable()) known.insert(field.key());
    for (const auto& [key, value] : values_) {
      if (!known.count(key)) {
        Add(key, value, "is not a key of the game, which ignores it", "");
        continue;
      }
      for (const RemoteConfig::DecodedTable& table : RemoteConfig::kDecodedTables) {
        if (key == table.field) {
          Add(key, value, std::string("is rebuilt from ") + table.textKey + " at the end of every load",
              std::string("the table decoded from ") + table.textKey);
        }
      }
    }
  }

  void UnlockRecord(const RemoteConfig& config) {
    const char* key = "RewardUnockControll";
    if (const std::optional<Json> object = json_object::ParseObject(config.RewardUnockControll)) {
      Members<RewardUnlockData>(key, "the record", *object);
    }
    const RewardUnlockData& data = config.rewardUnlockData;
    NotNegative(key, "the record", "percentBonusRewardPerGame", data.percentBonusRewardPerGame);
    NotNegative(key, "the record", "multiplyBonusCurrencyReward", data.multiplyBonusCurrencyReward);
    NotNegative(key, "the record", "currencyBonusWinGame", data.currencyBonusWinGame);
  }

  void VideoTable(const RemoteConfig& config) {
    const char* key = "RewardVideoCurrencyControll";
    const Json elements = Elements(config.RewardVideoCurrencyControll, "rewardVideoCurrency");
    std::set<int> seen;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const std::string where = engine::Str("entry ", i);
      RewardVideoCurrencyData entry;
      if (!json_object::Read(elements[i], entry)) {
        Add(key, Dump(elements[i]), where + " is not an object", "the table without it");
        continue;
      }
      Members<RewardVideoCurrencyData>(key, where, elements[i]);
      NotNegative(key, where, "valueCurrency", entry.valueCurrency);
      if (!seen.insert(entry.stt).second) {
        Add(key, Dump(elements[i]), engine::Str(where, " repeats stt ", entry.stt), "the first entry with it");
      }
    }
  }

  // The load has reported what the table's text holds that the game cannot
  // take; here go the values it plays as they are, and what each level index
  // of the cycle plays with instead of the table's entry.
  void LevelTable(const RemoteConfig& config) {
    LevelEnemyTable::CheckValues(config.levelEnemyDatas, [&](const ConfigProblem& p) { out_.push_back(p); });
    std::set<std::string> corrections;
    for (int index = 0; index < kLevelsInCycle; ++index) {
      LevelEnemyTable::Resolve(config.levelEnemyDatas, index, [&](const std::string& line) {
        if (corrections.insert(line).second) Add(LevelEnemyTable::kTableKey, "", line, "");
      });
    }
  }

 private:
  const platform::ConfigValues& values_;
  std::vector<ConfigProblem>& out_;
};

}  // namespace

std::vector<ConfigProblem> CheckRemoteValues(const platform::ConfigValues& values) {
  std::vector<ConfigProblem> problems;
  // The walk reports every field it leaves unchanged; one whose key the file
  // does not hold keeps its built-in value, as it should.
  const auto walked = [&](const ConfigProblem& problem) {
    if (values.count(problem.key) || !problem.value.empty()) problems.push_back(problem);
  };
  const bool loaded = WithLoadedConfig(
      values,
      [&](RemoteConfig& config) {
        Checker checker(values, problems);
        checker.Keys(config);
        checker.UnlockRecord(config);
        checker.VideoTable(config);
        checker.LevelTable(config);
      },
      walked);
  if (!loaded) problems.push_back({"", "", "the configuration did not finish loading", "the built-in values"});
  return problems;
}

}  // namespace app
