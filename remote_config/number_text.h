#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number format of remote texts, the same on every device whatever its
// language: an optional sign, digits, '.' as the decimal point, an optional
// exponent ("1e3"), surrounding white space allowed; no thousands separators,
// no hexadecimal, no infinities or NaN. Anything else does not parse.
namespace number_text {

[[nodiscard]] std::optional<float> ParseDecimal(std::string_view text);
// Whole numbers only ("2.5" does not parse), within the 64-bit range.
[[nodiscard]] std::optional<std::int64_t> ParseInteger64(std::string_view text);
// Whole numbers within the 32-bit range.
[[nodiscard]] std::optional<std::int32_t> ParseInteger32(std::string_view text);

// The shortest text that reads back as the same number: 50 -> "50",
// 2.5 -> "2.5", 0.1f -> "0.1".
std::string FormatDecimal(float value);
std::string FormatDecimal(double value);

}  // namespace number_text
