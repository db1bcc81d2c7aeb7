/*
 * Maps a tween's linear progress to eased progress through closed-form curves, keeping no state,
 * so the result depends on the arguments alone. Tweens::Render passes elapsed / duration and
 * applies what comes back, past the end value too when a curve overshoots.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 2.0f * mathf::kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * mathf::kPi / 4.5f;

float Square(float v) { return v * v; }
float Cube(float v) { return v * v * v; }

}  // namespace

float EaseProgress(Ease ease, float t) {
  t = mathf::Clamp01(t);
  // The ends are returned as given: the closed forms below are only exact there
  // up to rounding, and the elastic ones not at all.
  if (t == 0.0f || t == 1.0f) return t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - Square(1.0f - t);
    // The halves meet at 0.5. The second mirrors the first: t = 0.75 gives 1 - 0.5 * 0.5 / 2 =
    // 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - Square(-2.0f * t + 2.0f) / 2.0f;
    case Ease::InCubic: return Cube(t);
    case Ease::OutCubic: return 1.0f - Cube(1.0f - t);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * Cube(t) : 1.0f - Cube(-2.0f * t + 2.0f) / 2.0f;
    case Ease::InSine: return 1.0f - std::cos(t * mathf::kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * mathf::kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(mathf::kPi * t) - 1.0f) / 2.0f;
    // Dips to about -0.1 near t = 0.42 before rising; OutBack mirrors this, peaking near 1.1.
    case Ease::InBack: return (kBack + 1.0f) * Cube(t) - kBack * t * t;
    case Ease::OutBack: return 1.0f + (kBack + 1.0f) * Cube(t - 1.0f) + kBack * Square(t - 1.0f);
    case Ease::InOutBack: {
      const float u = 2.0f * t;
      return u < 1.0f ? Square(u) * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f
                      : (Square(u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    }
    case Ease::InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic: return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InOutElastic: {
      // Both halves share this wave. At t = 0.5 it is -1, so either branch gives 0.5 and the curve
      // has no jump.
      const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
      return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * wave / 2.0f
                      : std::exp2(-20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
    }
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace engine
