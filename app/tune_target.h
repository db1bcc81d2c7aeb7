#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/level_cycle.h"

namespace app {

// The range a tuner may move one field of the level table in.
struct FieldBounds {
  double lo = 0.0;
  double hi = 0.0;
  double Clamp(double v) const { return v < lo ? lo : v > hi ? hi : v; }
};

// The level table's fields a tuner moves, in the order a target file names
// them, and the ranges it may move them in.
struct TuneBounds {
  FieldBounds health{1, 15};
  FieldBounds amountBombEnemy{1, 4};
  // Each enemy bomb's damage changes the feel of a level most: it stays as
  // it is unless a target file lets it move.
  FieldBounds dame{1, 1};
  FieldBounds minTimeThrow{0.5, 8};
  FieldBounds maxTimeThrow{0.5, 10};
};

// What a designer asks of the level table: a win rate of the bot per level
// index (in percent), and the bounds the tuner keeps the fields in, for the
// whole table and for single indices. The file is JSON:
//
//   {"levels": [{"index": 0, "winRate": 97},
//               {"index": 5, "winRate": 65, "bounds": {"health": [4, 15]}}, ...],
//    "bounds": {"health": [1, 15], "amountBombEnemy": [1, 3], "dame": [1, 1],
//               "minTimeThrow": [0.5, 8], "maxTimeThrow": [0.5, 10]},
//    "tolerance": 5}
//
// with every index of the cycle exactly once; a field the file does not
// bound keeps the range of TuneBounds (the file's own, for an index). The
// tolerance, in points of win rate, is how near an index must come to its
// target (5 when not given).
struct TuneTarget {
  static constexpr double kDefaultTolerance = 5.0;
  static constexpr double kMinTolerance = 0.5;
  static constexpr double kMaxTolerance = 50.0;

  struct Level {
    double winRate = 0.0;  // percent
    TuneBounds bounds;
  };
  std::array<Level, kLevelsInCycle> levels;
  double tolerance = kDefaultTolerance;
};

// Reads a target file's text. Nothing, with the reason in `why`, when it is
// not JSON, nests deeper than the outside-JSON limit, misses or repeats an
// index, gives a win rate outside 0..100, a bound outside what the game can
// play (health 0..15, 0..6 bombs, damage 0..5, throw times 0..60 s) or
// upside down, a tolerance outside 0.5..50, or holds a key it does not know.
// Never throws.
[[nodiscard]] std::optional<TuneTarget> ReadTuneTarget(std::string_view text, std::string* why);

}  // namespace app
