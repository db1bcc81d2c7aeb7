#pragma once

#include <cstdint>

// Levels are played one after another and cycle through kLevelsInCycle enemy
// layouts; a level's index in the cycle picks its layout, its level-table
// entry, its arena and its music. Content that holds one entry per index (the
// enemy layouts, the built-in level table) must hold exactly kLevelsInCycle;
// its tests say so when it does not.
//
//   if (KindOfLevel(LevelIndex(user.CurrentLevel())) == LevelKind::Boss) ...
inline constexpr int kLevelsInCycle = 10;
// The mini boss's level and the boss's, which closes the cycle.
inline constexpr int kMiniBossLevelIndex = 5;
inline constexpr int kBossLevelIndex = 9;
static_assert(0 <= kMiniBossLevelIndex && kMiniBossLevelIndex < kBossLevelIndex && kBossLevelIndex < kLevelsInCycle);

enum class LevelKind { Enemy, MiniBoss, Boss };

// The kind of level index `levelIndex`: every index but the two bosses' holds
// ordinary enemies.
constexpr LevelKind KindOfLevel(int levelIndex) {
  if (levelIndex == kBossLevelIndex) return LevelKind::Boss;
  if (levelIndex == kMiniBossLevelIndex) return LevelKind::MiniBoss;
  return LevelKind::Enemy;
}

// The index in the cycle (0 to kLevelsInCycle - 1) of stored level
// `currentLevel`. A negative stored level (a tampered file) still names a
// layout of the cycle.
int LevelIndex(int currentLevel);

// The stored level after `currentLevel` is won; it stops at the largest value
// a level can hold instead of wrapping negative.
int NextLevel(int currentLevel);

// The number the player sees for stored level `currentLevel` (one more),
// computed wide so that no stored value overflows it.
std::int64_t ShownLevel(int currentLevel);

// The first level after stored level `currentLevel` that holds a boss or the
// mini boss: how many levels on it is (1 to kLevelsInCycle) and its kind.
struct NextBoss {
  int levelsAway;
  LevelKind kind;
};
NextBoss NextBossAfter(int currentLevel);
