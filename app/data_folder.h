#pragma once

#include <string>

namespace app {

// The user's data folder for the game: $XDG_DATA_HOME/pebblemoor, else
// ~/.local/share/pebblemoor, else ./pebblemoor-data.
std::string DefaultDataFolder();
// The user's cache folder: $XDG_CACHE_HOME/pebblemoor, else ~/.cache/pebblemoor.
std::string DefaultCacheFolder();

}  // namespace app
