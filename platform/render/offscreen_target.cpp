#include "platform/render/offscreen_target.h"

#include <SDL.h>

#include "platform/render/screenshot.h"

namespace platform {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error)
      *error =
          "an off-screen frame needs a positive size, not " + std::to_string(width) + " x " + std::to_string(height);
    return nullptr;
  }
  // No alpha channel: the frame is opaque, and blending has no destination
  // alpha to keep track of.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  if (!surface) {
    if (error) *error = std::string("cannot make an off-screen surface: ") + SDL_GetError();
    return nullptr;
  }
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(std::move(surface), std::move(renderer), width, height));
}

engine::Color OffscreenTarget::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return engine::Color::Black();
  // The software renderer draws into the surface as its command queue is
  // carried out: flush it, then read the surface itself.
  SDL_RenderFlush(renderer_.get());
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(value, surface_->format, &r, &g, &b);
  return engine::Color::Bytes(r, g, b);
}

bool OffscreenTarget::SavePng(const std::string& path, std::string* error) const {
  return SaveScreenshot(renderer_.get(), path, error);
}

}  // namespace platform
