#pragma once

#include <string>

struct SDL_Renderer;

namespace platform {

// Writes what `renderer` has drawn so far (its whole output, read back before
// it is presented) to a PNG file. False, with `error` saying why, when the
// pixels cannot be read or the file cannot be written.
[[nodiscard]] bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error);

}  // namespace platform
