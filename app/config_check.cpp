#include "app/config_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>

#include "content/deployment_defaults.h"
#include "content/remote_config_tables.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/config/enemy_level_container.h"
#include "game/config/remote_config.h"
#include "game/config/reward_video_currency_container.h"
#include "game/data/level_cycle.h"
#include "game/session/level_enemy_table.h"
#include "platform/cloud/embedded_remote_config_service.h"
#include "remote_config/json_object.h"

namespace app {

namespace {

using json_object::Json;

// Frames the in-process load may take; it ends in two.
constexpr int kMaxLoadFrames = 60;

std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

template <class M>
const char* KindOf() {
  if constexpr (std::is_same_v<M, std::string>) return "a JSON string";
  if constexpr (std::is_same_v<M, float>) return "a JSON number";
  if constexpr (std::is_same_v<M, int>) return "a whole JSON number in the 32-bit range";
  if constexpr (std::is_same_v<M, bool>) return "a JSON boolean";
  return "JSON of the member's shape";
}

class Checker {
 public:
  Checker(const platform::ConfigValues& values, std::vector<ConfigProblem>& out) : values_(values), out_(out) {}

  void Add(std::string key, std::string value, std::string problem, std::string fallback) {
    out_.push_back({std::move(key), std::move(value), std::move(problem), std::move(fallback)});
  }

  // The members of record T in `object`, read as the table decoders read
  // them: an absent one (when that matters) or one of a kind the reader does
  // not take keeps T's default.
  template <json_object::Record T>
  void Members(const char* key, const std::string& where, const Json& object, bool absentMatters) {
    const T defaults{};
    engine::json::ForEachMember<T>([&](const auto& member) {
      using M = std::decay_t<decltype(defaults.*member.field)>;
      const std::string fallback = JsonText(json_object::Write(defaults.*member.field));
      auto it = object.find(member.name);
      if (it == object.end() || it->is_null()) {
        if (absentMatters) Add(key, "", where + " has no '" + member.name + "'", fallback);
        return;
      }
      M probe{};
      if (!json_object::Read(*it, probe)) {
        Add(key, JsonText(*it), where + " '" + member.name + "' is not " + KindOf<M>(), fallback);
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
      Members<RewardUnlockData>(key, "the record", *object, true);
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
        Add(key, JsonText(elements[i]), where + " is not an object", "the table without it");
        continue;
      }
      Members<RewardVideoCurrencyData>(key, where, elements[i], true);
      NotNegative(key, where, "valueCurrency", entry.valueCurrency);
      if (!seen.insert(entry.stt).second) {
        Add(key, JsonText(elements[i]), engine::Str(where, " repeats stt ", entry.stt), "the first entry with it");
      }
    }
  }

  void LevelTable(const RemoteConfig& config) {
    const char* key = "LvEnemyDesign";
    const Json elements = Elements(config.LvEnemyDesign, "lvEnemyDesign");
    std::size_t decoded = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const std::string where = engine::Str("element ", i);
      LevelEnemyData entry;
      if (!json_object::Read(elements[i], entry)) {
        Add(key, JsonText(elements[i]), where + " is not an object", "the table without it");
        continue;
      }
      // Absent members are the level table's to fill; it reports them below.
      const std::string name = engine::Str("entry ", decoded++, " (lv ", entry.lv, ")");
      Members<LevelEnemyData>(key, name, elements[i], false);
    }
    for (std::size_t i = 0; i < config.levelEnemyDatas.size(); ++i) {
      const LevelEnemyData& entry = config.levelEnemyDatas[i];
      const std::string name = engine::Str("entry ", i, " (lv ", entry.lv, ")");
      NotNegative(key, name, "minTimeThrow", entry.minTimeThrow);
      NotNegative(key, name, "maxTimeThrow", entry.maxTimeThrow);
      NotNegative(key, name, "dame", entry.dame);
      NotNegative(key, name, "amountBombEnemy", entry.amountBombEnemy);
    }
    // What each level index plays with, as the level set-up resolves it.
    std::set<std::string> corrections;
    for (int index = 0; index < kLevelsInCycle; ++index) {
      LevelEnemyTable::Resolve(config.levelEnemyDatas, config.LvEnemyDesign, index, [&](const std::string& line) {
        if (corrections.insert(line).second) Add(key, "", line, "");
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
  engine::Runtime runtime;
  runtime.AddSystemAs<platform::RemoteConfigService, platform::EmbeddedRemoteConfigService>(runtime, values);
  RemoteConfig& config = runtime.CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
  content::SetBuiltInRemoteConfig(config, content::DefaultDeploymentSettings());
  // The walk reports every field it leaves unchanged; one whose key the file
  // does not hold keeps its built-in value, as it should.
  config.ReportProblemsTo([&](const ConfigProblem& problem) {
    if (values.count(problem.key) || !problem.value.empty()) problems.push_back(problem);
  });
  config.InitRemoteConfig(true);
  for (int frame = 0; frame < kMaxLoadFrames && !config.IsLoaded(); ++frame) runtime.Tick(1.0 / 60.0);
  config.ReportProblemsTo({});
  if (!config.IsLoaded()) {
    problems.push_back({"", "", "the configuration did not finish loading", "the built-in values"});
    return problems;
  }

  Checker checker(values, problems);
  checker.Keys(config);
  checker.UnlockRecord(config);
  checker.VideoTable(config);
  checker.LevelTable(config);
  return problems;
}

}  // namespace app
