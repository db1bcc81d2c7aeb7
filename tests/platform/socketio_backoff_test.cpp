#include "platform/socketio/reconnect_backoff.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(ReconnectBackoff, DoublesFromTheFirstDelayUpToTheMax) {
  ReconnectBackoff backoff(milliseconds(1000), milliseconds(5000), 0.0, 1);
  std::vector<long> delays;
  for (int i = 0; i < 6; ++i) delays.push_back(static_cast<long>(backoff.NextDelay().count()));
  EXPECT_EQ(delays, (std::vector<long>{1000, 2000, 4000, 5000, 5000, 5000}));
  EXPECT_EQ(backoff.attempts(), 6);

  backoff.Reset();
  EXPECT_EQ(backoff.attempts(), 0);
  EXPECT_EQ(backoff.NextDelay(), milliseconds(1000));
}

// Each delay lands within ± half of its base, never over the max, and the
// spread is real: both halves of the range turn up.
TEST(ReconnectBackoff, RandomizationSpreadsEachDelayWithinItsBand) {
  const long base[] = {1000, 2000, 4000};
  bool sawLow[3] = {};
  bool sawHigh[3] = {};
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    ReconnectBackoff backoff(milliseconds(1000), milliseconds(5000), 0.5, seed);
    for (int i = 0; i < 3; ++i) {
      const long d = static_cast<long>(backoff.NextDelay().count());
      EXPECT_GE(d, base[i] / 2);
      EXPECT_LE(d, std::min(base[i] * 3 / 2, 5000L));
      sawLow[i] |= d < base[i];
      sawHigh[i] |= d > base[i];
    }
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(sawLow[i] && sawHigh[i]) << "attempt " << i + 1;
}

TEST(ReconnectBackoff, UnlimitedAttemptsStayAtTheMax) {
  ReconnectBackoff backoff(milliseconds(1000), milliseconds(5000), 0.5, 7);
  for (int i = 0; i < 5000; ++i) (void)backoff.NextDelay();
  // Even the low end of the spread is far past the max by now.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(backoff.NextDelay(), milliseconds(5000));
}

}  // namespace
}  // namespace platform
