#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/member_table.h"
#include "game/config/level_enemy_data.h"
#include "remote_config/config_problem.h"

// The level table's text: {"lvEnemyDesign": [{"lv": 1, "minTimeThrow": ..., ...}, ...]}.
// JsonDecode is the one reader of that text; LevelEnemyTable holds the rules
// the game plays the decoded entries by.
class EnemyLevelContainer {
 public:
  std::vector<LevelEnemyData> lvEnemyDesign;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("lvEnemyDesign", &EnemyLevelContainer::lvEnemyDesign));
  }

  // The lvEnemyDesign list, in array order (empty when the member is absent,
  // null or not an array); nothing when the text is not a JSON object. Each
  // entry knows the members its object left out (`absent`). What the text
  // holds that the game cannot take goes to `problems`, keyed LvEnemyDesign:
  //   - an element that is not an object: the list goes on without it, so
  //     the entries after it move up one position;
  //   - a member whose value is of another JSON kind than the member's
  //     ("health": "3"): the entry plays it as 0, as the member's default.
  [[nodiscard]] static std::optional<std::vector<LevelEnemyData>> JsonDecode(std::string_view json,
                                                                             const ConfigProblemSink& problems = {});
  // The text of `entries`, every member written (a decimal in its shortest
  // form: 3.6, not 3.5999999), which JsonDecode reads back as they are.
  static std::string JsonEncode(const std::vector<LevelEnemyData>& entries);
};
