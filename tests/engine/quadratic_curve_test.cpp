#include "engine/math/quadratic_curve.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Every point is what the lerp of lerps gives, bit for bit, whichever path
// made it: lengths around the four-at-a-time groups, awkward values included.
TEST(QuadraticCurve, SamplesMatchTheLerpOfLerpsBitForBit) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    Vec3 a, b, c;
  } curves[] = {
      {{0, 1, -5}, {1, 5.5f, 0.5f}, {2, -1, 6}},
      {{-0.0f, 1e-38f, 3e38f}, {0.0f, -1e-40f, -3e38f}, {1e7f, 0.1f, -0.0f}},
      {{nan, 0, 1}, {2, nan, 3}, {4, 5, nan}},
  };
  for (const auto& curve : curves) {
    for (std::size_t count : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u, 1001u}) {
      std::vector<float> steps;
      for (std::size_t i = 0; i < count; ++i) steps.push_back(static_cast<float>(i) / 7.0f - 0.25f);
      std::vector<Vec3> out(count);
      SampleQuadratic(curve.a, curve.b, curve.c, steps, out);
      for (std::size_t i = 0; i < count; ++i) {
        const float t = steps[i];
        const Vec3 expected = LerpUnclamped(LerpUnclamped(curve.a, curve.b, t), LerpUnclamped(curve.b, curve.c, t), t);
        EXPECT_EQ(std::memcmp(&out[i], &expected, sizeof(Vec3)), 0) << "point " << i << " of " << count;
      }
    }
  }
}

}  // namespace
}  // namespace engine
