#include "platform/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "platform/files/atomic_file.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

namespace {

// The surface as PNG bytes in memory, so the file is written by a writer that
// checks every write: the image library's own file writing does not report a
// failed one (a full disk gave a "written" screenshot of no bytes).
bool EncodePng(SDL_Surface* surface, std::string& png, std::string* error) {
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) {
    if (error) *error = std::string("cannot make room for the picture: ") + SDL_GetError();
    return false;
  }
  sink->type = SDL_RWOPS_UNKNOWN;
  sink->hidden.unknown.data1 = &png;
  sink->size = [](SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
  };
  sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("a picture in memory only grows"); };
  sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink->close = [](SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  };
  if (IMG_SavePNG_RW(surface, sink, 1) != 0) {
    if (error) *error = std::string("cannot encode the picture: ") + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace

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
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) != 0) {
    if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  std::string png;
  return EncodePng(pixels.get(), png, error) && WriteWholeFile(path, png, error);
}

}  // namespace platform
