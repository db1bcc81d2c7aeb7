#include "platform/url_opener/sdl_url_opener.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace platform {

namespace {

#ifdef __linux__
// SDL starts xdg-open detached and cannot tell when it is missing, so the
// adapter looks for it first.
bool OnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + std::string(program);
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return false;
}
#endif

}  // namespace

void SdlUrlOpener::Deliver(const std::string& url) {
#ifdef __linux__
  if (!OnPath("xdg-open")) {
    engine::log::Warning(
        engine::Str("UrlOpener: the desktop has no opener for links (no xdg-open on the PATH); ", url, " not opened"));
    return;
  }
#endif
  if (SDL_OpenURL(url.c_str()) != 0) {
    engine::log::Warning(engine::Str("UrlOpener: could not open ", url, ": ", SDL_GetError()));
  }
}

}  // namespace platform
