/*
 * Picks per-user folder paths from the environment; it only builds the strings and creates no
 * folder.
 */
#include "app/data_folder.h"

#include <cstdlib>

namespace app {

namespace {

// A variable set to an empty string counts as unset. The last fallback is relative to the working
// directory.
std::string UnderXdg(const char* xdgVariable, const char* homeRelative, const char* fallback) {
  if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return std::string(xdg) + "/pebblemoor";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + homeRelative;
  return fallback;
}

}  // namespace

std::string DefaultDataFolder() { return UnderXdg("XDG_DATA_HOME", "/.local/share/pebblemoor", "pebblemoor-data"); }
std::string DefaultCacheFolder() { return UnderXdg("XDG_CACHE_HOME", "/.cache/pebblemoor", "pebblemoor-cache"); }

}  // namespace app
