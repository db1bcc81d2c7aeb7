/*
 * Reads and writes numbers with from_chars and to_chars, which ignore the device's locale. The
 * parsers share ParseWhole, which trims, drops one plus sign and insists that the whole text is
 * used.
 */
#include "remote_config/number_text.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace number_text {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // For "  40 " first is 2 and the last non-space is 3, so the length is 3 - 2 + 1 = 2.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Parses the whole trimmed text as a T. from_chars takes no leading '+', so
// one is dropped first; a second sign after it ("+-1") must still fail.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  std::string_view t = Trim(text);
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);
    if (t.empty() || t.front() == '-' || t.front() == '+') return std::nullopt;
  }
  if (t.empty()) return std::nullopt;
  T value{};
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    r = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  } else {
    r = std::from_chars(t.data(), t.data() + t.size(), value);
  }
  // from_chars stops quietly at the first character it cannot use, so "2.5" read as an integer
  // yields 2 with the pointer at '.'; the pointer check rejects it. Overflow is reported through
  // ec.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return value;
}

template <class T>
std::string Shortest(T value) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, r.ptr);
}

}  // namespace

std::optional<float> ParseDecimal(std::string_view text) {
  const std::optional<float> value = ParseWhole<float>(text);
  // from_chars accepts "inf" and "nan" for floating types, so they are rejected here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ParseInteger64(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<std::int32_t> ParseInteger32(std::string_view text) { return ParseWhole<std::int32_t>(text); }

// Kept apart from the double overload: 0.1f widened to double would print as 0.10000000149011612.
std::string FormatDecimal(float value) { return Shortest(value); }
std::string FormatDecimal(double value) { return Shortest(value); }

}  // namespace number_text
