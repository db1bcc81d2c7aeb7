#include "remote_config/json_value_conversion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/json/outside_json.h"
#include "remote_config/number_text.h"

namespace json_value {

namespace {

// " True\n" becomes "true", and a text of only white space becomes empty.
std::string LowerTrimmed(const std::string& text) {
  constexpr const char* kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  std::string out = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The range is tested before the cast because converting an out-of-range double to int is
// undefined.
std::optional<int> InRange(double value) {
  if (!std::isfinite(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

std::string TextForm(const json_object::Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  if (value.is_number_float()) return number_text::FormatDecimal(value.get<double>());
  if (value.is_null()) return {};
  return engine::json::Dump(value);
}

std::optional<float> ToDecimal(const json_object::Json& value) {
  if (value.is_number()) {
    // A double too large for a float, such as 1e39, becomes infinite here and is refused.
    const auto f = static_cast<float>(value.get<double>());
    return std::isfinite(f) ? std::optional<float>(f) : std::nullopt;
  }
  if (value.is_string()) return number_text::ParseDecimal(value.get<std::string>());
  return std::nullopt;
}

// Fractions are rounded before the range test, so 2.5 gives 2, 3.5 gives 4 and 2147483647.4 still
// fits. Booleans do not convert.
std::optional<int> ToInteger(const json_object::Json& value) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(v);
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
  }
  // std::nearbyint rounds in the current mode, which is to nearest, ties to even.
  if (value.is_number_float()) return InRange(std::nearbyint(value.get<double>()));
  if (value.is_string()) return number_text::ParseInteger32(value.get<std::string>());
  return std::nullopt;
}

// Any non-zero number is true, 0.5 included. Strings must spell true or false, so the string "1"
// gives no value although the number 1 is true.
std::optional<bool> ToBoolean(const json_object::Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0.0;
  if (value.is_string()) {
    const std::string word = LowerTrimmed(value.get<std::string>());
    if (word == "true") return true;
    if (word == "false") return false;
  }
  return std::nullopt;
}

}  // namespace json_value
