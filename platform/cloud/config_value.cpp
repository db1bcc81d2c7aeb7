/*
 * Matches a whole text, ignoring letter case, against fixed word lists, first the true words and
 * then the false ones. Nothing is trimmed, so " true" with its leading space gives no value, and
 * neither does an empty text.
 */
#include "platform/cloud/config_value.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal takes its length from a and would read past
  // the end of a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<bool> ReadBoolean(std::string_view text) {
  static constexpr std::array<std::string_view, 4> kTrue = {"true", "1", "yes", "on"};
  static constexpr std::array<std::string_view, 4> kFalse = {"false", "0", "no", "off"};
  for (std::string_view word : kTrue) {
    if (EqualsIgnoringCase(text, word)) return true;
  }
  for (std::string_view word : kFalse) {
    if (EqualsIgnoringCase(text, word)) return false;
  }
  return std::nullopt;
}

}  // namespace platform
