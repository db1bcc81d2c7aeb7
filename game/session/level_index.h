#pragma once

#include <cstdint>

// Levels are played one after another and cycle through ten enemy layouts; a
// level's index in the cycle picks its layout, its arena and its music.
inline constexpr int kLevelsInCycle = 10;
inline constexpr int kMiniBossLevelIndex = 5;
inline constexpr int kBossLevelIndex = 9;

// The index in the cycle (0..9) of stored level `currentLevel`. A negative
// stored level (a tampered file) still names a layout of the cycle.
int LevelIndex(int currentLevel);

// The stored level after `currentLevel` is won; it stops at the largest value
// a level can hold instead of wrapping negative.
int NextLevel(int currentLevel);

// The number the player sees for stored level `currentLevel` (one more),
// computed wide so that no stored value overflows it.
std::int64_t ShownLevel(int currentLevel);
