#include "app/icon_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "content/logo_mark.h"
#include "platform/render/icon_cache.h"

namespace app {

platform::SurfacePtr DrawMarkPicture(int size) {
  // The cache makes a texture of each icon as well, so it needs a renderer;
  // one on a pixel of memory needs no display.
  const platform::SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  const platform::RendererPtr renderer(pixel ? SDL_CreateSoftwareRenderer(pixel.get()) : nullptr);
  if (!renderer) return nullptr;
  platform::IconCache icons(renderer.get());
  const platform::IconCache::Icon icon = icons.Get(content::LogoMark(), size, size, {255, 255, 255, 255});
  if (!icon.pixels) return nullptr;
  // The cache keeps its own copy only while it lives.
  return platform::SurfacePtr(SDL_DuplicateSurface(const_cast<SDL_Surface*>(icon.pixels)));
}

bool WriteIconFiles(const std::string& folder, const std::string& name, std::span<const int> sizes,
                    std::string* error) {
  for (const int size : sizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path apps = std::filesystem::path(folder) / "hicolor" / (side + "x" + side) / "apps";
    const std::string file = (apps / (name + ".png")).string();
    std::error_code ec;
    std::filesystem::create_directories(apps, ec);
    const platform::SurfacePtr picture = DrawMarkPicture(size);
    if (!picture) {
      if (error) *error = "cannot draw the " + side + " px icon: " + SDL_GetError();
      return false;
    }
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
      if (error) *error = "cannot write '" + file + "': " + IMG_GetError();
      return false;
    }
  }
  return true;
}

}  // namespace app
