#include "telemetry/guid.h"

#include <random>

namespace OSNet {

Guid Guid::NewGuid() {
  // Identifiers must differ between runs and devices, so they come from the
  // system's entropy, not from the game's seeded random source.
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  Guid g;
  for (int i = 0; i < 16; i += 8) {
    const std::uint64_t r = engine();
    for (int b = 0; b < 8; ++b) g.bytes[i + b] = static_cast<std::uint8_t>(r >> (8 * b));
  }
  g.bytes[6] = static_cast<std::uint8_t>((g.bytes[6] & 0x0F) | 0x40);  // version 4
  g.bytes[8] = static_cast<std::uint8_t>((g.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return g;
}

std::string Guid::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0x0F]);
  }
  return out;
}

}  // namespace OSNet
