#pragma once

#include <string>

namespace app {

// The folder the game keeps the player's files in, ready for use, or why
// there is none.
struct DataFolder {
  std::string path;
  // Empty when the folder is there and can be written; otherwise a sentence
  // naming the folder, where its path came from and what is wrong.
  std::string error;
};

// The data folder: `requested` (--data-dir) when given; else
// $XDG_DATA_HOME/pebblemoor (an absolute XDG_DATA_HOME only: the XDG rules
// say a relative one is ignored); else ~/.local/share/pebblemoor, the home
// folder from HOME or, without it, the user database. It is created, with
// its parents, when missing. Never a folder relative to wherever the game was
// started, which may be its read-only install location.
DataFolder PrepareDataFolder(const std::string& requested);

// The user's cache folder: $XDG_CACHE_HOME/pebblemoor, else
// ~/.cache/pebblemoor, else "cache" in `dataFolder`. Not created here.
std::string DefaultCacheFolder(const std::string& dataFolder);

}  // namespace app
