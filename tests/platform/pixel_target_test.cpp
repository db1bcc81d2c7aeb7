// Images laid over pixels: the fast paths (eight, four and single pixels at
// a time, clear and solid stretches, the stretched copy) give exactly the
// blend each pixel would get alone, on targets of either channel order.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/pixel_target.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {
namespace {

constexpr int kImageWidth = 23;  // blocks of four and a tail
constexpr int kImageHeight = 5;
constexpr int kSide = 40;

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// (v / 255) rounded.
int Scaled(int v) { return static_cast<int>(std::lround(v / 255.0)); }

// A picture with clear stretches, solid stretches and soft edges, in places
// that fall on and across blocks of four.
SurfacePtr Picture() {
  SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, kImageWidth, kImageHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  auto* px = static_cast<std::uint32_t*>(image->pixels);
  for (int y = 0; y < kImageHeight; ++y) {
    for (int x = 0; x < kImageWidth; ++x) {
      const int band = (x + y) % 11;
      const std::uint32_t alpha = band < 4 ? 0 : band < 8 ? 255 : static_cast<std::uint32_t>(40 + 60 * (band - 8));
      px[y * image->pitch / 4 + x] =
          (alpha << 24) | (static_cast<std::uint32_t>(30 * x % 256) << 16) | ((200u - 7u * y) << 8) | (255u - 9u * x);
    }
  }
  return image;
}

struct Target {
  Uint32 format;
  const char* name;
};

// A small target filled with a pattern, and what it held before the blend.
struct Canvas {
  explicit Canvas(Uint32 format) : surface_(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format)) {
    auto* px = static_cast<std::uint32_t*>(surface_->pixels);
    for (int i = 0; i < kSide * kSide; ++i) px[i] = 0x10204080u * static_cast<std::uint32_t>(i % 7 + 1);
    before_.assign(px, px + kSide * kSide);
    pixels_ = PixelTarget::Of(surface_.get(), {0, 0, kSide, kSide});
  }
  std::uint32_t At(int x, int y) const { return static_cast<const std::uint32_t*>(surface_->pixels)[y * kSide + x]; }

  // Every pixel against the blend of the image pixel (ix, iy) that
  // `source(x, y)` names over what was there, or unchanged where it names none.
  template <class Source>
  void ExpectBlended(const SDL_Surface& image, SDL_Color mod, Source&& source) const {
    const SDL_PixelFormat& f = *surface_->format;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const std::uint32_t was = before_[static_cast<std::size_t>(y * kSide + x)];
        int ix = -1, iy = -1;
        source(x, y, ix, iy);
        for (const int shift : {f.Rshift, f.Gshift, f.Bshift}) {
          int expected = Channel(was, shift);
          if (ix >= 0) {
            const std::uint32_t p = static_cast<const std::uint32_t*>(image.pixels)[iy * image.pitch / 4 + ix];
            const int imageShift = shift == f.Rshift ? 16 : shift == f.Gshift ? 8 : 0;
            const int tint = shift == f.Rshift ? mod.r : shift == f.Gshift ? mod.g : mod.b;
            const int a = Scaled(Channel(p, 24) * mod.a);
            if (a > 0) expected = Scaled(Scaled(Channel(p, imageShift) * tint) * a + expected * (255 - a));
          }
          ASSERT_EQ(Channel(At(x, y), shift), expected) << "pixel " << x << "," << y << " channel at " << shift;
        }
      }
    }
  }

  SurfacePtr surface_;
  std::vector<std::uint32_t> before_;
  std::optional<PixelTarget> pixels_;
};

class Blend : public ::testing::TestWithParam<Target> {};

TEST_P(Blend, AnImageAtItsSizeIsEachPixelsBlendCutToTheArea) {
  const SurfacePtr image = Picture();
  for (const SDL_Color mod :
       {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 90, 30, 255}, SDL_Color{255, 255, 255, 128}}) {
    SCOPED_TRACE(testing::Message() << "mod " << int{mod.r} << "," << int{mod.g} << "," << int{mod.b} << ","
                                    << int{mod.a});
    for (const int left : {3, -5, kSide - 9}) {  // inside, cut on the left, cut on the right
      Canvas fresh(GetParam().format);
      ASSERT_TRUE(fresh.pixels_);
      fresh.pixels_->BlendImage(*image, {0, 0, kImageWidth, kImageHeight}, left, 7, mod);
      fresh.ExpectBlended(*image, mod, [&](int x, int y, int& ix, int& iy) {
        if (x - left < 0 || x - left >= kImageWidth || y - 7 < 0 || y - 7 >= kImageHeight) return;
        ix = x - left;
        iy = y - 7;
      });
    }
  }
}

TEST_P(Blend, AStretchedImageTakesThePixelUnderEachCentre) {
  const SurfacePtr image = Picture();
  const SDL_Color mod{220, 255, 140, 255};
  for (const SDL_Rect to : {SDL_Rect{2, 3, 2 * kImageWidth - 7, 3 * kImageHeight}, SDL_Rect{-6, 20, 11, 4}}) {
    SCOPED_TRACE(testing::Message() << "to " << to.x << "," << to.y << " " << to.w << "x" << to.h);
    Canvas fresh(GetParam().format);
    ASSERT_TRUE(fresh.pixels_);
    fresh.pixels_->BlendImageScaled(*image, to, mod);
    fresh.ExpectBlended(*image, mod, [&](int x, int y, int& ix, int& iy) {
      if (x < to.x || x >= to.x + to.w || y < to.y || y >= to.y + to.h) return;
      ix = ((x - to.x) * 2 + 1) * kImageWidth / (2 * to.w);
      iy = ((y - to.y) * 2 + 1) * kImageHeight / (2 * to.h);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, Blend,
                         ::testing::Values(Target{SDL_PIXELFORMAT_RGB888, "RGB888"},
                                           Target{SDL_PIXELFORMAT_ARGB8888, "ARGB8888"},
                                           Target{SDL_PIXELFORMAT_ABGR8888, "ABGR8888"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform
