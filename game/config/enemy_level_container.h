#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/config/level_enemy_data.h"
#include "remote_config/record_members.h"

// The level table's text: {"lvEnemyDesign": [{"lv": 1, "minTimeThrow": ..., ...}, ...]}.
class EnemyLevelContainer {
 public:
  std::vector<LevelEnemyData> lvEnemyDesign;

  static constexpr auto Members() {
    return std::make_tuple(MemberOf("lvEnemyDesign", &EnemyLevelContainer::lvEnemyDesign));
  }

  // The lvEnemyDesign list, in array order (empty when the member is absent);
  // nothing when the text is not a JSON object.
  static std::optional<std::vector<LevelEnemyData>> JsonDecode(std::string_view json);
};
