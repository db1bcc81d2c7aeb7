#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace OSNet {

// A 128-bit identifier; its text form is 32 lower-case hexadecimal digits in
// groups 8-4-4-4-12 separated by hyphens.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  // A random (version 4) identifier.
  static Guid NewGuid();
  std::string ToString() const;
  bool operator==(const Guid&) const = default;
};

}  // namespace OSNet
