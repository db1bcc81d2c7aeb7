/*
 * Finds the player's locale in the environment and splits such a name into a lower-case language
 * and an upper-case region. StringTable::Decode runs the language tags of its files through the
 * same parser.
 */
#include "engine/text/locale_name.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

// Longer than "sr_RS.UTF-8@latin" and its kind by far.
constexpr std::size_t kMaxLocaleName = 64;

bool AllOf(std::string_view s, int (*is)(int)) {
  for (char c : s) {
    // The <cctype> functions are undefined for most negative values, which a plain char may hold.
    if (!is(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string Cased(std::string_view s, int (*to)(int)) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(to(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

LocaleName ParseLocaleName(std::string_view text) {
  LocaleName name;
  if (text.empty() || text == "C" || text == "POSIX" || text.starts_with("C.")) return name;
  // Set up front so that each early return below reports a mistake; text becomes Language once
  // both parts have passed.
  name.kind = LocaleName::Kind::Malformed;
  if (text.size() > kMaxLocaleName) return name;
  // The codeset and modifier say nothing about the language.
  std::string_view head = text.substr(0, text.find_first_of(".@"));
  // "pt_BR.UTF-8" is cut to "pt_BR" and split at 2 into "pt" and "BR". "de-" also splits at 2 and
  // fails on its empty region; "de" has no split, so its region is not checked.
  const std::size_t split = head.find_first_of("_-");
  const std::string_view language = head.substr(0, split);
  const std::string_view region = split == std::string_view::npos ? std::string_view() : head.substr(split + 1);
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, std::isalpha)) return name;
  if (split != std::string_view::npos) {
    const bool letters = region.size() == 2 && AllOf(region, std::isalpha);
    const bool digits = region.size() == 3 && AllOf(region, std::isdigit);
    if (!letters && !digits) return name;
  }
  name.kind = LocaleName::Kind::Language;
  name.language = Cased(language, std::tolower);
  name.region = Cased(region, std::toupper);
  return name;
}

std::string LocaleFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "";
}

}  // namespace engine
