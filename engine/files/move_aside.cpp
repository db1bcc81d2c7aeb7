/*
 * Renames a damaged file, and the files that belong with it, to a fresh name in the same folder.
 * The main file goes first and decides the outcome, so a failure there leaves the companions where
 * they were.
 */
#include "engine/files/move_aside.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// "<path>.corrupt-20261224T171800Z", or with "-2", "-3"... when that is taken.
std::string AsideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  gmtime_r(&now, &t);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &t);
  const std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  std::error_code ec;
  // The bare stamp counts as the first name, so a second file in the same second gets "-2".
  for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

std::optional<std::string> MoveAside(const std::string& path, std::initializer_list<const char*> companions,
                                     std::string* error) {
  const std::string aside = AsideName(path);
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    if (error) *error = "cannot move it to '" + aside + "': " + ec.message();
    return std::nullopt;
  }
  for (const char* suffix : companions) {
    // Companions are moved as far as possible: a failure here is dropped, and the caller still
    // gets the new path. For "-wal" the suffix follows the whole new name, including any "-2".
    std::error_code ignored;
    if (std::filesystem::exists(path + suffix, ignored))
      std::filesystem::rename(path + suffix, aside + suffix, ignored);
  }
  return aside;
}

}  // namespace engine
