#pragma once

#include <tuple>

#include "engine/json/member_table.h"

// One level's difficulty: the level at index LevelIndex(level number) reads
// the entry at that position (see LevelEnemyTable for the rules).
struct LevelEnemyData {
  int lv = 0;  // a label; lookups go by position
  // Bounds of an enemy's random wait before its first throw, in seconds.
  float minTimeThrow = 0.0f;
  float maxTimeThrow = 0.0f;
  float health = 0.0f;      // enemy health steps (the health bar holds 0..15)
  float dame = 0.0f;        // damage of an enemy bomb
  int amountBombEnemy = 0;  // bombs placed on the enemies' side at level start

  // The members the table text left out of this entry (not named, or null),
  // which hold zero here until the level table fills them in; a record made
  // in code leaves none out. Not part of the JSON form.
  engine::json::MemberSet absent{};

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("lv", &LevelEnemyData::lv), MemberOf("minTimeThrow", &LevelEnemyData::minTimeThrow),
                           MemberOf("maxTimeThrow", &LevelEnemyData::maxTimeThrow),
                           MemberOf("health", &LevelEnemyData::health), MemberOf("dame", &LevelEnemyData::dame),
                           MemberOf("amountBombEnemy", &LevelEnemyData::amountBombEnemy));
  }
  bool operator==(const LevelEnemyData&) const = default;
};
