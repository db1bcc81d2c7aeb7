// Remote configuration values: each field kind's conversion of a remote text,
// and CastToClass into every record, list and map the game configures.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "game/config/inter_ad_configs.h"
#include "game/config/level_enemy_data.h"
#include "game/config/reward_unlock_data.h"
#include "game/config/reward_video_currency_data.h"
#include "platform/cloud/config_value.h"
#include "remote_config/config_field.h"
#include "remote_config/ordered_map.h"
#include "remote_config/remote_config_utils.h"
#include "remote_config/versioning_remote_data.h"

// Throws one text at every conversion and drops the results: no value is checked here, so a
// finding is a crash, a hang or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The fuzzer's bytes carry no terminating zero, so the length has to come from `size`; zeros
  // inside the input stay part of the text.
  const std::string text(reinterpret_cast<const char*>(data), size);
  const platform::ConfigValue value{text};

  // The targets are declared before the table that binds them, so they are destroyed after it and
  // outlive whatever the fields keep of them.
  std::string asText;
  float asDecimal = 0.0f;
  int asInteger = 0;
  bool asBoolean = false;
  engine::Color asColour;
  InterAdConfigs ads;
  VersioningRemoteData versioning;
  RewardUnlockData unlock;
  std::vector<LevelEnemyData> levels;
  OrderedMap<int, RewardVideoCurrencyData> currency;
  const ConfigField fields[] = {
      ConfigField::Bind("text", asText),           ConfigField::Bind("decimal", asDecimal),
      ConfigField::Bind("integer", asInteger),     ConfigField::Bind("boolean", asBoolean),
      ConfigField::Bind("colour", asColour),       ConfigField::Bind("ads", ads),
      ConfigField::Bind("versioning", versioning), ConfigField::Bind("unlock", unlock),
      ConfigField::Bind("levels", levels),         ConfigField::Bind("currency", currency),
  };
  // All ten fields get the same text, whatever kind it would suit. TextForm runs whether or not
  // Apply took the text, so a target is also written out in the state a refused conversion leaves
  // it in.
  for (const ConfigField& field : fields) {
    (void)field.Apply(value);
    (void)field.TextForm();
  }

  (void)RemoteConfigUtils::CastToClass<InterAdConfigs>(text);
  (void)RemoteConfigUtils::CastToClass<std::vector<LevelEnemyData>>(text);
  (void)RemoteConfigUtils::CastToClass<OrderedMap<std::string, RewardVideoCurrencyData>>(text);
  (void)RemoteConfigUtils::ParseToList<std::vector<LevelEnemyData>>(text);
  (void)RemoteConfigUtils::GetStringArray(text);
  (void)RemoteConfigUtils::GetFloatArray(text, ',', {});
  return 0;
}
