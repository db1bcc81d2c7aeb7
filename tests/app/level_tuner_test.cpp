#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/level_tuner.h"

namespace app {
namespace {

// A level the bot wins less the more health, bombs and damage the enemies
// have and the sooner they throw first; a health step moves it further than
// twice the tolerance. The outcomes digest is the rate itself, as levels that
// play alike give alike rates.
TuneEvaluator Model(int* evaluations) {
  return [evaluations](const std::vector<LevelEnemyData>& candidates) {
    std::vector<TuneEvaluation> out;
    for (const LevelEnemyData& e : candidates) {
      ++*evaluations;
      const double rate =
          115.0 - 15.0 * e.health - 12.0 * (e.amountBombEnemy - 1) - 20.0 * (e.dame - 1) - 2.0 * (6.0 - e.minTimeThrow);
      const double clamped = std::clamp(rate, 0.0, 100.0);
      out.push_back({clamped, static_cast<std::uint64_t>(std::llround(clamped * 1000))});
    }
    return out;
  };
}

const LevelEnemyData kStart{1, 4.0f, 6.0f, 3.0f, 1.0f, 1};

TEST(LevelTuner, ReachesATargetThroughHealthAndThrowTimes) {
  const struct {
    double target;
    TuneBounds bounds;
  } cases[] = {
      {85.0, {}},                           // health 2: 81
      {20.0, {.health = {1, 5}}},           // health 5 is not enough: a bomb more, 24
      {58.0, {.amountBombEnemy = {1, 1}}},  // between health 3 (66) and 4 (51): the throw times
  };
  for (const auto& c : cases) {
    int evaluations = 0;
    const IndexTuning t = TuneLevelIndex(2, c.target, 5.0, c.bounds, kStart, Model(&evaluations));
    EXPECT_TRUE(t.reached) << c.target << ": " << t.why;
    EXPECT_LE(std::abs(t.achieved.winRate - c.target), 5.0) << c.target;
    EXPECT_EQ(t.evaluations, evaluations) << "each candidate played once";
    EXPECT_GE(t.chosen.health, c.bounds.health.lo);
    EXPECT_LE(t.chosen.amountBombEnemy, c.bounds.amountBombEnemy.hi);
    EXPECT_LE(t.chosen.minTimeThrow, t.chosen.maxTimeThrow);
  }
}

TEST(LevelTuner, KeepsTheEntryInForceWhenItIsCloseEnough) {
  int evaluations = 0;
  const IndexTuning t = TuneLevelIndex(0, 64.0, 5.0, {}, kStart, Model(&evaluations));
  EXPECT_TRUE(t.reached);
  EXPECT_EQ(t.chosen, kStart);
  EXPECT_EQ(evaluations, 3) << "the entry and the two extremes of the bounds";
}

TEST(LevelTuner, SaysWhyATargetIsOutOfReach) {
  const struct {
    double target;
    TuneBounds bounds;
    const char* says;
  } cases[] = {
      {99.0, {.health = {4, 15}}, "the bot wins at most 59% here, with the easiest entry the bounds allow (health 4"},
      {2.0, {.health = {1, 5}, .amountBombEnemy = {1, 2}}, "the bot wins at least 17% here"},
  };
  for (const auto& c : cases) {
    int evaluations = 0;
    const IndexTuning t = TuneLevelIndex(5, c.target, 5.0, c.bounds, kStart, Model(&evaluations));
    EXPECT_FALSE(t.reached) << c.target;
    EXPECT_NE(t.why.find(c.says), std::string::npos) << t.why;
    EXPECT_NE(t.why.find("every field at its bound"), std::string::npos) << t.why;
    EXPECT_EQ(evaluations, 3) << "known from the extremes";
  }

  // A level its entry does not change (the boss's): said as such.
  const TuneEvaluator fixed = [](const std::vector<LevelEnemyData>& candidates) {
    return std::vector<TuneEvaluation>(candidates.size(), {80.0, 42});
  };
  const IndexTuning boss = TuneLevelIndex(9, 50.0, 5.0, {}, kStart, fixed);
  EXPECT_FALSE(boss.reached);
  EXPECT_NE(boss.why.find("nothing of its level-table entry changes this level: the bot wins 80%"), std::string::npos)
      << boss.why;
  EXPECT_EQ(boss.chosen, kStart);
}

}  // namespace
}  // namespace app
