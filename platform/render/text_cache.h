#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/bitmap_font.h"
#include "platform/render/font_files.h"
#include "platform/render/font_metrics.h"
#include "platform/render/frame_stamps.h"
#include "platform/sdl/sdl_handles.h"

struct SDL_Renderer;

namespace platform {

enum class TextWeight { Regular, Bold };

// Rendered strings, kept as textures while they are drawn. Text is rendered
// white and tinted when drawn, so a colour change or a fade costs nothing;
// a string not drawn for a couple of seconds of frames is dropped, which keeps
// a counter that changes every frame from filling memory.
//
//   TextCache texts(renderer, FontFiles{});
//   TextCache::Texture t = texts.Get("Level 3", 36, 0, TextWeight::Bold, BitmapFont::Align::Center);
//   ...draw t.texture...
//   texts.EndFrame();
//
// When the font files cannot be read the built-in bitmap font draws every
// string instead; that is logged once, when the cache is made.
class TextCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
    int width = 0;
    int height = 0;
    // The same pixels in memory, ARGB8888, for drawing without SDL; may be
    // nullptr when the texture is not.
    const SDL_Surface* pixels = nullptr;
  };

  TextCache(SDL_Renderer* renderer, const FontFiles& files);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // `text` at `pixelSize` pixels, broken into lines at '\n' and, when
  // `wrapWidth` is positive, wherever a line would grow wider than that many
  // pixels; lines aligned within the block by `align`. The texture is owned by
  // the cache and valid until the next EndFrame.
  Texture Get(std::string_view text, int pixelSize, int wrapWidth, TextWeight weight, BitmapFont::Align align);
  // Ends a frame: strings unused for a while are freed.
  void EndFrame();

  // The size a string of `pixels` pixels is rendered at. Sizes are rounded to
  // a coarser step as they grow, so an animated scale reuses a few renderings
  // (drawn scaled) instead of making one per frame.
  static int QuantizedSize(float pixels);

  bool usingBitmapFont() const { return !metrics_.loaded(); }
  // The same fonts' measures, for laying texts out (engine::Text::Layout).
  const FontMetrics& metrics() const { return metrics_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string text;
    int pixelSize;
    int wrapWidth;
    TextWeight weight;
    BitmapFont::Align align;
    TexturePtr texture;
    SurfacePtr pixels;
    int width;
    int height;
    std::uint64_t lastUsed;

    Texture View() const { return {texture.get(), width, height, pixels.get()}; }
  };
  SurfacePtr RenderSurface(std::string_view text, int pixelSize, int wrapWidth, TextWeight weight,
                           BitmapFont::Align align);

  SDL_Renderer* renderer_;
  FontMetrics metrics_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  FrameStamps stamps_;
};

}  // namespace platform
