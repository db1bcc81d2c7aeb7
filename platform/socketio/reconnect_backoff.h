#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/random.h"

namespace platform {

// Delays between reconnection attempts: the first delay, doubled per attempt,
// spread by ± factor × itself at random, and never above the max.
//
//   ReconnectBackoff backoff(1000ms, 5000ms, 0.5, seed);
//   auto wait = backoff.NextDelay();   // attempt 1: 500..1500 ms
//   backoff.Reset();                   // after a successful connection
class ReconnectBackoff {
 public:
  ReconnectBackoff(std::chrono::milliseconds first, std::chrono::milliseconds max, double randomizationFactor,
                   std::uint64_t seed);

  // The delay before the next attempt; counts that attempt.
  std::chrono::milliseconds NextDelay();
  // Attempts counted since the last Reset.
  int attempts() const { return attempts_; }
  void Reset() { attempts_ = 0; }

 private:
  double firstMs_;
  double maxMs_;
  double factor_;
  int attempts_ = 0;
  engine::Random random_;
};

}  // namespace platform
