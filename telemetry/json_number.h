#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

// Numbers from a server into fields of a fixed width. A double outside the
// field's range has no defined conversion, so such a value is refused
// (std::out_of_range) instead of being cast.
namespace OSNet {

// `d` as arithmetic T: integers truncated toward zero, within T's range.
template <class T>
T CheckedNumberCast(double d) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if constexpr (std::is_floating_point_v<T>) {
    if (!(d >= -static_cast<double>(std::numeric_limits<T>::max()) &&
          d <= static_cast<double>(std::numeric_limits<T>::max()))) {
      throw std::out_of_range("the number is out of range");
    }
  } else {
    // Both bounds are powers of two, exact as doubles: [min, max + 1).
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double high = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (!(d > low - 1.0 && d < high)) throw std::out_of_range("the number is out of range");
  }
  return static_cast<T>(d);
}

// A JSON value as arithmetic T: whole numbers must fit T, fractions are cut
// toward zero; a boolean reads as 0 or 1; any other kind throws.
template <class T>
T NumberAs(const nlohmann::json& v) {
  if (v.is_number_float()) return CheckedNumberCast<T>(v.get<double>());
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if constexpr (std::is_integral_v<T>) {
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        throw std::out_of_range("the number is out of range");
      }
    }
    return static_cast<T>(u);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if constexpr (std::is_integral_v<T>) {
      if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          i > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        throw std::out_of_range("the number is out of range");
      }
    }
    return static_cast<T>(i);
  }
  return v.get<T>();
}

}  // namespace OSNet
