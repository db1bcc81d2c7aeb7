#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/math/color.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

// An SDL software renderer drawing into a surface in memory: frames without a
// window, and without a video driver at all (screenshots, tests, benchmarks).
//
//   auto target = OffscreenTarget::Create(1080, 1920, &error);
//   Renderer renderer(*target);  // the software path, into the surface
//   renderer.Draw(runtime, Letterbox::Whole(target->width(), target->height()));
//   target->SavePng("shot.png", &error);
class OffscreenTarget {
 public:
  // nullptr, with `error` set, for a non-positive size or when SDL cannot
  // make the surface or the renderer.
  [[nodiscard]] static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string* error);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The surface the renderer draws into.
  SDL_Surface* surface() const { return surface_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // The colour of one pixel of what has been drawn (alpha is always 1);
  // black outside the surface.
  engine::Color Pixel(int x, int y) const;
  // The frame as a PNG file; see SaveScreenshot.
  [[nodiscard]] bool SavePng(const std::string& path, std::string* error) const;

 private:
  OffscreenTarget(SurfacePtr surface, RendererPtr renderer, int width, int height)
      : surface_(std::move(surface)), renderer_(std::move(renderer)), width_(width), height_(height) {}

  SurfacePtr surface_;
  // Draws into the surface: declared after it, destroyed before it.
  RendererPtr renderer_;
  int width_;
  int height_;
};

}  // namespace platform
