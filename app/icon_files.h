#pragma once

#include <span>
#include <string>

#include "platform/sdl/sdl_handles.h"

namespace app {

// The game's mark (content/logo_mark.h) as a picture `size` pixels square,
// ARGB with its corners transparent, drawn as the renderer draws its sprites
// (platform/render/icon_cache.h). nullptr when SDL cannot make it or the
// size is outside 1..1024.
platform::SurfacePtr DrawMarkPicture(int size);

// Writes the mark as the desktop's icon theme keeps application icons:
// `<folder>/hicolor/<N>x<N>/apps/<name>.png` for each size N. False, with
// `error` naming the file, when one cannot be drawn or written.
[[nodiscard]] bool WriteIconFiles(const std::string& folder, const std::string& name, std::span<const int> sizes,
                                  std::string* error);

}  // namespace app
