/*
 * Draws from seeded generators to check that ranges keep to their bounds and reach them, and that
 * equal seeds repeat the same sequence.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(Random, RangesIncludeWhatTheySay) {
  Random r(42);
  std::set<int> below;
  std::set<int> range;
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    below.insert(r.Below(5));
    range.insert(r.IntRange(-1, 2));
    const float f = r.FloatRange(0.1f, 0.3f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_EQ(below, (std::set<int>{0, 1, 2, 3, 4}));
  // The upper bound is left out: IntRange(-1, 2) yields -1, 0 and 1.
  EXPECT_EQ(range, (std::set<int>{-1, 0, 1}));
  EXPECT_GE(lo, 0.1f);
  EXPECT_LE(hi, 0.3f);
  EXPECT_LT(lo, 0.1001f);
  EXPECT_GT(hi, 0.2999f);
  // Empty ranges give a plain value: 0 for Below(0), the lower bound for IntRange(3, 3).
  EXPECT_EQ(r.Below(0), 0);
  EXPECT_EQ(r.IntRange(3, 3), 3);
}

TEST(Random, SameSeedSameSequence) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
    differs |= x != c.NextU32();
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace engine
