#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/render/pixel_target.h"

namespace platform {

// A colour that changes linearly across a screen triangle, from the colours
// lit at its three corners (Gouraud shading): what makes a ball of a few
// dozen facets read as round, where one colour per facet shows every facet.
//
//   if (auto plane = ShadePlane::Through(points, colours)) ShadedSpans(pixels).Fill(y, x0, x1, *plane);
//
// Channels are in 0..255 units; a pixel takes the plane's value at its
// centre, as the triangle's spans decide coverage by the centre too.
struct ShadePlane {
  // colour(x, y) = base + dx * x + dy * y, per channel r, g, b.
  float base[3];
  float dx[3];
  float dy[3];

  // The plane through three corners; nullopt for a triangle with no area
  // (or corners that are not numbers), which has no single plane.
  [[nodiscard]] static std::optional<ShadePlane> Through(const SDL_FPoint (&points)[3], const SDL_Color (&colours)[3]);

  // The colour at a point, each channel cut to 0..255 (alpha opaque).
  SDL_Color At(float x, float y) const {
    auto channel = [&](int c) {
      const float v = base[c] + dx[c] * x + dy[c] * y;
      return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
    };
    return {channel(0), channel(1), channel(2), 255};
  }
};

// Writes the pixels of shaded spans into a target:
//
//   const ShadedSpans spans(pixels);
//   spans.Fill(y, x0, x1, plane);
class ShadedSpans {
 public:
  explicit ShadedSpans(const PixelTarget& pixels);
  // Pixels [x0, x1) of row y in the plane's colours, cut to 0..255.
  void Fill(int y, int x0, int x1, const ShadePlane& plane) const;

 private:
  const PixelTarget& pixels_;
  std::uint32_t opaque_;  // the alpha bits of an opaque pixel
  int shift_[3];          // where the target keeps red, green and blue
};

}  // namespace platform
