/*
 * Arithmetic on the stored, zero-based level, which grows past the cycle and is folded into it
 * only for lookups.
 */
#include "game/data/level_cycle.h"

#include <limits>

// C++ remainders keep the sign, hence the added cycle: -1 gives -1, then 9; 12 gives 2.
int LevelIndex(int currentLevel) { return ((currentLevel % kLevelsInCycle) + kLevelsInCycle) % kLevelsInCycle; }

int NextLevel(int currentLevel) {
  return currentLevel == std::numeric_limits<int>::max() ? currentLevel : currentLevel + 1;
}

std::int64_t ShownLevel(int currentLevel) { return static_cast<std::int64_t>(currentLevel) + 1; }

NextBoss NextBossAfter(int currentLevel) {
  const int index = LevelIndex(currentLevel);
  // From index 7 the boss is 2 away.
  for (int away = 1; away < kLevelsInCycle; ++away) {
    const LevelKind kind = KindOfLevel((index + away) % kLevelsInCycle);
    if (kind != LevelKind::Enemy) return {away, kind};
  }
  return {kLevelsInCycle, KindOfLevel(index)};
}
