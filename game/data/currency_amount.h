#pragma once

#include <cstdint>
#include <limits>

// Sums and products of currency amounts, held to the 32-bit range instead
// of wrapping: a reward built from outside values (the remote tables) can be
// huge, and a wrapped balance would turn negative.
inline std::int32_t SaturateAmount(std::int64_t v) {
  using Limits = std::numeric_limits<std::int32_t>;
  if (v > Limits::max()) return Limits::max();
  if (v < Limits::min()) return Limits::min();
  return static_cast<std::int32_t>(v);
}

inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  return SaturateAmount(static_cast<std::int64_t>(a) + b);
}

inline std::int32_t SaturatingMultiply(std::int32_t a, std::int32_t b) {
  return SaturateAmount(static_cast<std::int64_t>(a) * b);
}
