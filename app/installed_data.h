#pragma once

#include <string>

#include "platform/render/text_cache.h"

namespace app {

// The read-only data an installed game ships beside its binary: the folder
// `share/pebblemoor` next to the binary's `bin` folder, found from the
// binary's own path, so an install works under any prefix (one with spaces
// included) and no path of the build tree is baked in. Empty when the binary
// is not installed (it runs from a build tree), or its path cannot be read.
// The game never writes here: everything it writes goes to the data folder.
std::string InstalledDataFolder();

// The fonts the game draws with: those of the installed data's fonts/ when
// it has that folder (an install links them to the system's fonts, wherever
// its packager found them), else the system's DejaVu files.
platform::FontFiles GameFonts();

}  // namespace app
