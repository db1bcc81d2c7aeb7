#include "platform/socketio/reconnect_backoff.h"

#include <algorithm>
#include <cmath>

namespace platform {

ReconnectBackoff::ReconnectBackoff(std::chrono::milliseconds first, std::chrono::milliseconds max,
                                   double randomizationFactor, std::uint64_t seed)
    : firstMs_(static_cast<double>(std::max<std::int64_t>(first.count(), 0))),
      maxMs_(static_cast<double>(std::max<std::int64_t>(max.count(), 0))),
      factor_(std::clamp(randomizationFactor, 0.0, 1.0)),
      random_(seed) {}

std::chrono::milliseconds ReconnectBackoff::NextDelay() {
  // The exponent is capped so unlimited attempts never overflow the double;
  // 2^62 times any delay is far past every max anyway.
  const int exponent = std::min(attempts_, 62);
  if (attempts_ < 2147483647) ++attempts_;
  double ms = std::ldexp(firstMs_, exponent);
  if (factor_ > 0.0) ms *= 1.0 + factor_ * static_cast<double>(random_.FloatRange(-1.0f, 1.0f));
  ms = std::min(ms, maxMs_);
  return std::chrono::milliseconds(static_cast<std::int64_t>(ms));
}

}  // namespace platform
