/*
 * Produces repeatable pseudo-random numbers from four 64-bit words of state. Seed fills the words,
 * NextU32 advances them, and the range methods shape its output. Changing how many draws a method
 * takes therefore shifts every later result for the same seed. Nothing here locks, so threads must
 * not share an instance without their own synchronisation.
 */
#include "engine/core/random.h"

namespace engine {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must be 1 to 63: a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  // SplitMix advances its argument, so the four words differ and the all-zero state, from which
  // xoshiro never leaves, cannot arise.
  for (auto& s : state_) s = SplitMix(seed);
}

std::uint64_t Random::Fingerprint() const {
  std::uint64_t mixed = 0;
  // Rotating between words makes their order count; the state itself is not advanced.
  for (const std::uint64_t s : state_) mixed = Rotl(mixed, 17) ^ s;
  return mixed;
}

std::uint32_t Random::NextU32() {
  // xoshiro256**: small state, fast, and good enough for gameplay rolls.
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return static_cast<std::uint32_t>(result >> 32);
}

int Random::Below(int n) {
  if (n <= 0) return 0;
  // Rejection sampling keeps every value exactly equally likely.
  const std::uint32_t bound = static_cast<std::uint32_t>(n);
  // This is 2^32 mod n. For n = 6 it is 4, so products whose low half is 0 to 3 are drawn again,
  // which leaves each result equally many accepted draws.
  const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
  for (;;) {
    const std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * bound;
    if (static_cast<std::uint32_t>(m) >= limit) return static_cast<int>(m >> 32);
  }
}

int Random::IntRange(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return min + Below(maxExclusive - min);
}

// The divisor is 2^32 - 1, so the largest draw gives exactly 1.
float Random::Value01() { return static_cast<float>(NextU32() / 4294967295.0); }

float Random::FloatRange(float a, float b) {
  const float v = a + (b - a) * Value01();
  // Guard the closed interval against rounding past either end.
  const float lo = a < b ? a : b;
  const float hi = a < b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace engine
