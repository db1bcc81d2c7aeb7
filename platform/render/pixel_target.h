#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <optional>

namespace platform {

// The 32-bit pixels of a game area inside a surface, written straight by the
// software path instead of through SDL's command queue:
//
//   if (auto px = PixelTarget::Of(surface, viewport)) px->FillSpan(y, x0, x1, px->Pack(color));
//
// Coordinates are relative to the area's top-left corner; spans must already
// lie inside it. Whoever writes here flushes the SDL renderer that shares the
// surface first, or commands still queued would land on top later.
class PixelTarget {
 public:
  // nullopt for a surface whose pixels are not 8-bit channels in 32-bit words,
  // or that must be locked to be written (SDL's RLE surfaces); `area` is cut
  // to the surface.
  [[nodiscard]] static std::optional<PixelTarget> Of(SDL_Surface* surface, const SDL_Rect& area);

  int width() const { return width_; }
  int height() const { return height_; }

  // The word of an opaque colour.
  std::uint32_t Pack(SDL_Color c) const {
    return (std::uint32_t{c.r} << rShift_) | (std::uint32_t{c.g} << gShift_) | (std::uint32_t{c.b} << bShift_) |
           alphaBits_;
  }
  // Pixels [x0, x1) of row y.
  void FillSpan(int y, int x0, int x1, std::uint32_t word) const {
    std::uint32_t* row = Row(y);
    // A long run goes to the C library's fill of 32-bit words, which picks
    // the widest stores the processor has (the loop below is held to the
    // build's baseline): most of a frame is a few long runs.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (x1 - x0 >= 32) {
      std::wmemset(reinterpret_cast<wchar_t*>(row + x0), static_cast<wchar_t>(word), static_cast<std::size_t>(x1 - x0));
      return;
    }
    for (int x = x0; x < x1; ++x) row[x] = word;
  }
  // Pixels [x0, x1) of row y, `c` laid over them by its alpha.
  void BlendSpan(int y, int x0, int x1, SDL_Color c) const;

  // `c` laid over pixel x of row y by its alpha times coverage / 255: a
  // pixel a smooth edge covers in part.
  void BlendPart(int y, int x, SDL_Color c, std::uint32_t coverage) const {
    const std::uint32_t a = Share(c.a, coverage);
    std::uint32_t& p = Row(y)[x];
    // Two bytes at a time, each in a 16-bit lane of its own: (s a + d
    // (255 - a)) / 255 rounded, as BlendSpan makes it.
    auto lanes = [&](std::uint32_t s, std::uint32_t d) {
      std::uint32_t v = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * (255 - a) + 0x00800080u;
      return ((v + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    const std::uint32_t s = Pack(c);
    const std::uint32_t mixed = lanes(s, p) | lanes(s >> 8, p >> 8) << 8;
    p = (mixed & ~alphaMask_) | alphaBits_;
  }
  // The `source` part of an ARGB8888 image laid over the pixels with its
  // top-left corner at (x, y), its colours and alpha multiplied by `mod`, as
  // SDL blends a tinted texture; cut to the area.
  void BlendImage(const SDL_Surface& image, SDL_Rect source, int x, int y, SDL_Color mod) const;
  // The whole image stretched over `to` (nearest pixel, as SDL scales), the
  // same way.
  void BlendImageScaled(const SDL_Surface& image, const SDL_Rect& to, SDL_Color mod) const;
  // Row y's words, for writers of their own (shaded spans); x from 0 to width.
  std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_; }

 private:
  // `count` image pixels (ARGB) over `out`, their channels times `mod`
  // (b, g, r, a).
  void BlendRow(const std::uint32_t* in, std::uint32_t* out, int count, const std::uint32_t (&mod)[4]) const;
  // v / 255 rounded, for v <= 255 * 255; and v * share / 255 so.
  static std::uint32_t Div255(std::uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
  }
  static std::uint32_t Share(std::uint32_t v, std::uint32_t share) { return Div255(v * share); }
  // An image pixel `p` (ARGB), its channels times `mod` (b, g, r, a), over *out.
  void BlendPixel(std::uint32_t& out, std::uint32_t p, const std::uint32_t (&mod)[4]) const;

  std::uint32_t* pixels_ = nullptr;  // the area's top-left pixel
  std::ptrdiff_t pitch_ = 0;         // in words
  int width_ = 0;
  int height_ = 0;
  int rShift_ = 16, gShift_ = 8, bShift_ = 0;
  std::uint32_t alphaBits_ = 0;            // an opaque alpha, where the format has one
  std::uint32_t alphaMask_ = 0xFF000000u;  // the bits outside the colour channels
  bool imageLayout_ = true;                // channels where ARGB8888 images have theirs
};

}  // namespace platform
