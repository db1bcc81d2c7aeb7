#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/config/level_enemy_data.h"
#include "remote_config/config_problem.h"

// The rules the game plays its level table by, read by the level set-up
// (what a level index plays with), the configuration's load (what it warns
// of) and check-config (what it lists), so all three say the same. The
// entries are those EnemyLevelContainer::JsonDecode reads from the table's
// text, each knowing which members the text left out.
//
//   LevelEnemyData level = LevelEnemyTable::Resolve(config.levelEnemyDatas, LevelIndex(user.CurrentLevel()));
class LevelEnemyTable {
 public:
  // The remote key of the table's text; every line about the table names it.
  static constexpr const char* kTableKey = "LvEnemyDesign";
  // The health bar's steps.
  static constexpr int kMinHealth = 0;
  static constexpr int kMaxHealth = 15;

  // How a line names the entry at `position`: "entry 2 (lv 3)".
  static std::string EntryName(std::size_t position, const LevelEnemyData& entry);

  // A table with fewer entries than the cycle has levels (kLevelsInCycle),
  // decoded from `text`: the load warns of it, and the level indices past its
  // end play its last entry. Nothing when the table is long enough.
  [[nodiscard]] static std::optional<ConfigProblem> CheckLength(const std::vector<LevelEnemyData>& entries,
                                                                const std::string& text);

  // What level index `levelIndex` plays with, repaired so that a short or
  // broken table still gives a playable level:
  //   - an index past the end of the table plays the last entry;
  //   - a member the entry left out takes the value of the nearest entry that
  //     gave it, the lower one of two as near (the default when none did);
  //   - a health outside kMinHealth..kMaxHealth is clamped into it (a
  //     non-finite one takes the default);
  //   - an empty table plays the defaults.
  // The result leaves nothing out. Each repair writes one error line naming
  // the entry, or goes to `corrections` instead (check-config lists them).
  using Corrections = std::function<void(const std::string&)>;
  static LevelEnemyData Resolve(const std::vector<LevelEnemyData>& entries, int levelIndex,
                                const Corrections& corrections = {});

  // Values the game plays as they are, though no table should hold them: a
  // negative throw time, damage or bomb count. One problem each, for
  // check-config.
  static void CheckValues(const std::vector<LevelEnemyData>& entries, const ConfigProblemSink& problems);

  // What an enemy plays with when the table is empty.
  static LevelEnemyData Defaults();
};
