#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/member_table.h"
#include "game/config/level_enemy_data.h"

// The level table's text: {"lvEnemyDesign": [{"lv": 1, "minTimeThrow": ..., ...}, ...]}.
class EnemyLevelContainer {
 public:
  std::vector<LevelEnemyData> lvEnemyDesign;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("lvEnemyDesign", &EnemyLevelContainer::lvEnemyDesign));
  }

  // The lvEnemyDesign list, in array order (empty when the member is absent);
  // nothing when the text is not a JSON object.
  static std::optional<std::vector<LevelEnemyData>> JsonDecode(std::string_view json);
};
