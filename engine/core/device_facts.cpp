/*
 * Gathers what the game knows about the machine it runs on. FromHost starts from the struct's
 * defaults; the system name, model and memory keep them when their query gives nothing, so the
 * record stays usable. The locale has to be read before the language, which is derived from it.
 */
#include "engine/core/device_facts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

#include "engine/files/whole_file.h"

#include "engine/core/game_version.h"
#include "engine/text/locale_name.h"

namespace engine {

namespace {

std::string LanguageFromLocale(const std::string& locale) {
  static const std::map<std::string, std::string> names = {
      {"en", "English"},    {"ru", "Russian"}, {"ko", "Korean"},     {"ja", "Japanese"},   {"zh", "Chinese"},
      {"es", "Spanish"},    {"th", "Thai"},    {"de", "German"},     {"pt", "Portuguese"}, {"it", "Italian"},
      {"id", "Indonesian"}, {"tr", "Turkish"}, {"vi", "Vietnamese"}, {"fr", "French"},     {"nl", "Dutch"},
      {"pl", "Polish"},     {"sv", "Swedish"}, {"ar", "Arabic"},     {"uk", "Ukrainian"},  {"cs", "Czech"},
  };
  const LocaleName name = ParseLocaleName(locale);
  // A neutral locale that is set counts as English, an unset one as "Unknown"; so does a language
  // absent from the table.
  if (name.kind == LocaleName::Kind::Neutral) return locale.empty() ? "Unknown" : "English";
  auto it = names.find(name.language);
  return it != names.end() ? it->second : "Unknown";
}

int LocalUtcOffsetMinutes() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds and includes daylight saving: UTC-03:30 gives -12600 / 60 = -210.
  return static_cast<int>(local.tm_gmtoff / 60);
}

std::string FirstLine(const char* path) {
  // One line of a system file: a few bytes, or nothing.
  constexpr std::size_t kMaxBytes = 4096;
  const std::optional<std::string> text = ReadWholeFile(path, kMaxBytes, nullptr);
  if (!text) return {};
  // Without a newline find gives npos, and substr then returns the whole text.
  return text->substr(0, text->find('\n'));
}

}  // namespace

DeviceFacts DeviceFacts::FromHost() {
  DeviceFacts d;
  d.locale = LocaleFromEnvironment();
  d.language = LanguageFromLocale(d.locale);
  d.utcOffsetMinutes = LocalUtcOffsetMinutes();

  utsname u{};
  if (uname(&u) == 0) {
    d.operatingSystem = std::string(u.sysname) + " " + u.release;
    d.deviceName = u.nodename;
  }
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (!product.empty()) d.deviceModel = product;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 for an unknown value. Widening first keeps the product from overflowing a
  // 32-bit long: 4194304 pages of 4096 bytes, shifted right by 20, make 16384.
  if (pages > 0 && pageSize > 0) d.systemMemoryMb = static_cast<int>((static_cast<long long>(pages) * pageSize) >> 20);
  return d;
}

GameVersion DeviceFacts::gameVersion() const { return {appVersion, appCommit}; }

}  // namespace engine
