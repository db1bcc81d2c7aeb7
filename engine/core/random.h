#pragma once

#include <cstdint>

namespace engine {

// A seedable pseudo-random source with ranges that say what they include. The
// same seed gives the same sequence on every machine (no library distribution
// objects, whose output differs between standard libraries).
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

  void Seed(std::uint64_t seed);

  // A uniform integer in 0 .. n-1; n <= 0 gives 0.
  int Below(int n);
  // A uniform integer in min .. maxExclusive-1; an empty range gives min.
  int IntRange(int min, int maxExclusive);
  // A uniform float in [a, b], both ends included (a > b is allowed: [b, a]).
  float FloatRange(float a, float b);
  // A uniform float in [0, 1].
  float Value01();
  // The next raw 32 bits.
  std::uint32_t NextU32();
  // A number that changes with every draw: two generators give the same one
  // exactly when their next draws agree (so far as 64 bits tell).
  std::uint64_t Fingerprint() const;

 private:
  std::uint64_t state_[4];
};

}  // namespace engine
