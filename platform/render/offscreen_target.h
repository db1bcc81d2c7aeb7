#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

// An SDL software renderer drawing into a surface in memory: frames without a
// window, and without a video driver at all (screenshots, tests, benchmarks).
//
//   auto target = OffscreenTarget::Create(1080, 1920, &error);
//   Renderer renderer(target->renderer());
//   renderer.Draw(runtime, Letterbox::Whole(target->width(), target->height()));
//   target->SavePng("shot.png", &error);
class OffscreenTarget {
 public:
  // nullptr, with `error` set, for a non-positive size or when SDL cannot
  // make the surface or the renderer.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string* error);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The colour of one pixel of what has been drawn (alpha is always 1);
  // black outside the surface.
  engine::Color Pixel(int x, int y) const;
  // The frame as a PNG file; see SaveScreenshot.
  [[nodiscard]] bool SavePng(const std::string& path, std::string* error) const;

 private:
  OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height)
      : surface_(surface), renderer_(renderer), width_(width), height_(height) {}

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  int width_;
  int height_;
};

}  // namespace platform
