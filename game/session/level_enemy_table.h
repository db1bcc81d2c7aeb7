#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/level_enemy_data.h"

// The difficulty a level index plays with, taken from the remote level table
// and checked, so a short or broken table still gives a playable level:
//   - an index past the end of the table plays the nearest (last) entry;
//   - a field absent from the entry's text takes the value of the nearest
//     entry that has it (the built-in default when none has);
//   - a health outside the bar's 0..15 steps is clamped into it.
// Each correction writes one error line naming the entry, or goes to the
// caller's `corrections` instead (a configuration checker lists them).
//
//   LevelEnemyData level = LevelEnemyTable::Resolve(config.levelEnemyDatas, config.LvEnemyDesign, index);
class LevelEnemyTable {
 public:
  static constexpr int kMinHealth = 0;
  static constexpr int kMaxHealth = 15;

  // `entries` is the decoded table; `text` the JSON it was decoded from (used
  // only to tell an absent field from a zero, and only when it holds the same
  // number of entries).
  using Corrections = std::function<void(const std::string&)>;
  static LevelEnemyData Resolve(const std::vector<LevelEnemyData>& entries, std::string_view text, int levelIndex,
                                const Corrections& corrections = {});

  // What an enemy plays with when the table is empty.
  static LevelEnemyData Defaults();
};
