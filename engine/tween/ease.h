#pragma once

#include <cstdint>

namespace engine {

// The shape of a tween's progress over its duration. Every family has an In
// (slow start), Out (slow end) and InOut form; Back and Elastic leave [0, 1]
// on the way (overshoot) and still end exactly at 1.
enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
};

// The ease of every tween that does not set one: OutQuad, a quick start that
// settles gently, which suits UI motion (popups rely on it).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t. t is clamped to [0, 1]; the result is
// 0 at t = 0 and 1 at t = 1 for every ease, in between it may overshoot.
float EaseProgress(Ease ease, float t);

}  // namespace engine
