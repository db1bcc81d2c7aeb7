#include "remote_config/html_colour.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace {

struct NamedColour {
  std::string_view name;
  std::uint8_t r, g, b;
};

constexpr std::array<NamedColour, 20> kNames = {{
    {"black", 0, 0, 0},       {"silver", 192, 192, 192}, {"gray", 128, 128, 128}, {"grey", 128, 128, 128},
    {"white", 255, 255, 255}, {"maroon", 128, 0, 0},     {"red", 255, 0, 0},      {"purple", 128, 0, 128},
    {"fuchsia", 255, 0, 255}, {"magenta", 255, 0, 255},  {"green", 0, 128, 0},    {"lime", 0, 255, 0},
    {"olive", 128, 128, 0},   {"yellow", 255, 255, 0},   {"navy", 0, 0, 128},     {"blue", 0, 0, 255},
    {"teal", 0, 128, 128},    {"aqua", 0, 255, 255},     {"cyan", 0, 255, 255},   {"orange", 255, 165, 0},
}};

// Gives -1 for a character that is no hex digit. The cast to unsigned char is needed because
// std::tolower is undefined for negative char values.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The size test comes first because std::equal is given no end for b and would read past a shorter
// one.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<engine::Color> ParseHtmlColour(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Checking all digits first means the arithmetic below never meets a -1.
    for (char c : digits) {
      if (HexDigit(c) < 0) return std::nullopt;
    }
    // Short forms repeat each digit: #F80 is #FF8800.
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 255 and keeps that value when only three channels are read.
    std::array<std::uint8_t, 4> c = {0, 0, 0, 255};
    for (std::size_t i = 0; i < channels; ++i) {
      // Multiplying by 17 equals repeating the digit: 8 gives 8 * 16 + 8 = 136, and F gives 255.
      // In the long form "80" gives 8 * 16 + 0 = 128.
      c[i] = shortForm ? static_cast<std::uint8_t>(HexDigit(digits[i]) * 17)
                       : static_cast<std::uint8_t>(HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]));
    }
    return engine::Color::Bytes(c[0], c[1], c[2], c[3]);
  }
  for (const NamedColour& named : kNames) {
    if (EqualsIgnoringCase(text, named.name)) return engine::Color::Bytes(named.r, named.g, named.b);
  }
  return std::nullopt;
}
