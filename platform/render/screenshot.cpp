#include "platform/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/sdl_handles.h"

namespace platform {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    if (error) *error = std::string("cannot read the frame's size: ") + SDL_GetError();
    return false;
  }
  // Opaque RGB: the frame's alpha channel holds whatever blending left there,
  // which is not a transparency anyone meant.
  const SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  if (!pixels) {
    if (error) *error = std::string("cannot make room for the frame: ") + SDL_GetError();
    return false;
  }
  SDL_RenderSetViewport(renderer, nullptr);
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) == 0;
  if (!ok) {
    if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
  } else if (IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
    if (error) *error = "cannot write '" + path + "': " + IMG_GetError();
    ok = false;
  }
  return ok;
}

}  // namespace platform
