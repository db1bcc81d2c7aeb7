#pragma once

#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// SDL objects owned by whoever made them: each is released by its library's
// own call when the owner goes, on every path out.
//
//   SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(...));
//   if (!surface) return error;   // nothing to free by hand
struct SdlDeleter {
  void operator()(SDL_Window* window) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(TTF_Font* font) const;
  void operator()(SDL_GameController* controller) const;
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using GameControllerPtr = std::unique_ptr<SDL_GameController, SdlDeleter>;

}  // namespace platform
