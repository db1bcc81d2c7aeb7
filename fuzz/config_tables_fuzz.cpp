// The three table texts of the remote configuration: levels, unlock rewards
// and video currency rewards, and the level table's rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/config/enemy_level_container.h"
#include "game/config/level_enemy_table.h"
#include "game/config/reward_unlock_container.h"
#include "game/config/reward_video_currency_container.h"
#include "game/data/level_cycle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ConfigProblemSink ignore = [](const ConfigProblem&) {};
  const auto levels = EnemyLevelContainer::JsonDecode(text, ignore);
  (void)RewardUnlockContainer::JsonDecode(text);
  if (const auto currency = RewardVideoCurrencyContainer::JsonDecode(text)) {
    OrderedMap<std::string, RewardVideoCurrencyData> byName;
    // The decoded keys are distinct numbers, so their texts are distinct too.
    for (const auto& entry : *currency) {
      if (!byName.Add(std::to_string(entry.first), entry.second)) std::abort();
    }
    (void)RewardVideoCurrencyContainer::JsonEncode(byName);
  }
  if (levels) {
    for (int index : {-1, 0, kMiniBossLevelIndex, kBossLevelIndex, kLevelsInCycle}) {
      (void)LevelEnemyTable::Resolve(*levels, index);
    }
    LevelEnemyTable::CheckValues(*levels, ignore);
  }
  return 0;
}
