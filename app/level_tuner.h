#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/tune_target.h"
#include "game/config/level_enemy_data.h"

namespace app {

// How the bot did against one candidate entry of a level index.
struct TuneEvaluation {
  double winRate = 0.0;  // percent, over the finished levels
  // A digest of every level's outcome: two candidates that played every level
  // alike have the same one.
  std::uint64_t outcomes = 0;
};

// Plays the index's levels against each candidate entry (always with the same
// seeds, so that candidates differ by their entry alone) and says how the
// bot did, one evaluation per candidate in order.
using TuneEvaluator = std::function<std::vector<TuneEvaluation>(const std::vector<LevelEnemyData>& candidates)>;

struct IndexTuning {
  int index = 0;
  double target = 0.0;  // percent
  LevelEnemyData chosen;
  TuneEvaluation achieved;
  int evaluations = 0;   // candidates played
  bool reached = false;  // within the tolerance of the target
  // Why not, when not: which field stopped at which bound, or that nothing
  // of the entry changes the level.
  std::string why;
};

// Searches the entry of level index `index` for a win rate within
// `tolerance` points of `target`, within `bounds`, from `start` (the entry
// in force, clamped into the bounds): the extremes the bounds allow first, so
// that a target out of reach is known at once; then, for each bomb count and
// damage the bounds allow, the nearest to `start` first, the health in
// halving steps; the throw times last, between two health steps. Of the
// candidates within the tolerance it keeps the one that changes `start`
// least, else the one nearest the target. Deterministic: the same evaluator
// gives the same result.
IndexTuning TuneLevelIndex(int index, double target, double tolerance, const TuneBounds& bounds,
                           const LevelEnemyData& start, const TuneEvaluator& evaluate);

}  // namespace app
