#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec3.h"
#include "engine/runtime/runtime.h"
#include "platform/render/letterbox.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"

namespace platform::testing {

// A runtime drawn off-screen at the game's 1080 x 1920 with the software
// renderer, on the path the game takes there (straight into the surface),
// and ways to look at the pixels.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  engine::Runtime rt;

  explicit RenderFixture(int width = kWidth, int height = kHeight, const Renderer::Options& options = {}) {
    std::string error;
    target_ = OffscreenTarget::Create(width, height, &error);
    if (!target_) throw std::runtime_error(error);
    renderer_ = std::make_unique<Renderer>(*target_, options);
  }

  Renderer& renderer() { return *renderer_; }
  OffscreenTarget& target() { return *target_; }

  // One frame of the runtime, then its picture.
  void DrawFrame(double seconds = 1.0 / 60.0) {
    rt.Tick(seconds);
    renderer_->Draw(rt, Letterbox::Whole(target_->width(), target_->height()));
  }

  // A pixel, with y measured down from the top (as SDL draws).
  engine::Color At(int x, int y) const { return target_->Pixel(x, y); }
  engine::Color At(engine::Vec2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }

  // Pixels of the box [x0, x1) x [y0, y1) that `match`, sampled every `step`.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(const engine::Color&)>& match,
            int step = 2) const {
    int n = 0;
    for (int y = y0; y < y1; y += step) {
      for (int x = x0; x < x1; x += step) n += match(At(x, y)) ? 1 : 0;
    }
    return n;
  }

 private:
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<Renderer> renderer_;
};

// One channel clearly above the other two: how a lit surface of a saturated
// colour still reads after shading.
inline bool RedDominant(const engine::Color& c) { return c.r > c.g + 0.2f && c.r > c.b + 0.2f; }
inline bool GreenDominant(const engine::Color& c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
inline bool BlueDominant(const engine::Color& c) { return c.b > c.r + 0.2f && c.b > c.g + 0.2f; }
inline bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 2.5f / 255.0f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace platform::testing
