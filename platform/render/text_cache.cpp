/*
 * Turns strings into white textures through SDL_ttf, or through the built-in bitmap font when no
 * outline face is usable, and keeps them for reuse. Get hashes the text and its layout settings
 * into a key, checks the stored entry in full, and only on a miss goes through RenderSurface and a
 * texture upload. A hit or a new entry takes the current stamp from stamps_, and EndFrame passes
 * the entries to it so that idle ones are dropped.
 */
#include "platform/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace platform {

namespace {

std::uint64_t Key(std::string_view text, int pixelSize, int wrapWidth, TextWeight weight, BitmapFont::Align align) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&h](std::uint64_t byte) {
    h ^= byte;
    h *= 1099511628211ull;
  };
  // The cast keeps UTF-8 bytes above 127 from being sign-extended where char is signed: 0xC3 must
  // mix in as 0xC3, not as a 64-bit value with all its upper bits set.
  for (char c : text) mix(static_cast<unsigned char>(c));
  for (int value : {pixelSize, wrapWidth, static_cast<int>(weight), static_cast<int>(align)}) {
    for (int shift = 0; shift < 32; shift += 8) mix((static_cast<std::uint32_t>(value) >> shift) & 0xFF);
  }
  return h;
}

// Left shares the final return with any value outside the enum, so every input yields an
// alignment.
int TtfAlign(BitmapFont::Align align) {
  switch (align) {
    case BitmapFont::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case BitmapFont::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case BitmapFont::Align::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const FontFiles& files) : renderer_(renderer), metrics_(files) {
  switch (metrics_.faces().status()) {
    case FontFaces::Status::NoLibrary:
      engine::log::Warning(
          engine::Str("text: cannot start SDL_ttf (", TTF_GetError(), "); using the built-in bitmap font"));
      break;
    case FontFaces::Status::NoRegular:
      engine::log::Warning(
          engine::Str("text: cannot read the font '", files.regular, "'; using the built-in bitmap font"));
      break;
    case FontFaces::Status::NoBold:
      engine::log::Warning(
          engine::Str("text: cannot read the bold font '", files.bold, "'; bold text uses the regular font"));
      break;
    case FontFaces::Status::Ready: break;
  }
}

TextCache::~TextCache() {
  // Textures go before the fonts they were made with.
  entries_.clear();
}

// Works on the clamped size, so the result stays within 4 to 400. For example, 30.9 uses step 2:
// 15.45 rounds to 15, giving 30; 101 uses step 4: 25.25 rounds to 25, giving 100.
int TextCache::QuantizedSize(float pixels) {
  const float p = std::clamp(pixels, 4.0f, 400.0f);
  const float step = p <= 24.0f ? 1.0f : p <= 64.0f ? 2.0f : 4.0f;
  return static_cast<int>(std::lround(p / step) * step);
}

SurfacePtr TextCache::RenderSurface(std::string_view text, int pixelSize, int wrapWidth, TextWeight weight,
                                    BitmapFont::Align align) {
  if (usingBitmapFont()) return SurfacePtr(BitmapFont::Render(text, pixelSize, wrapWidth, align));
  TTF_Font* font = metrics_.faces().Open(weight == TextWeight::Bold, pixelSize);
  if (!font) return SurfacePtr(BitmapFont::Render(text, pixelSize, wrapWidth, align));
  // The alignment is state kept on the font, so it is set before each rendering rather than
  // inherited from the previous string.
  TTF_SetFontWrappedAlign(font, TtfAlign(align));
  // SDL_ttf wants a terminated string; texts are short, and this runs only
  // when a string is not in the cache yet.
  const std::string terminated(text);
  // A negative width would become a huge unsigned one; 0 makes SDL_ttf break at newlines only.
  return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, terminated.c_str(), SDL_Color{255, 255, 255, 255},
                                                   static_cast<Uint32>(std::max(wrapWidth, 0))));
}

TextCache::Texture TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, TextWeight weight,
                                  BitmapFont::Align align) {
  if (text.empty() || pixelSize <= 0) return {};
  const std::uint64_t key = Key(text, pixelSize, wrapWidth, weight, align);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    Entry& e = it->second;
    // Equal hashes don't prove equal strings, so every input of the key is compared before the
    // entry is reused.
    if (e.text == text && e.pixelSize == pixelSize && e.wrapWidth == wrapWidth && e.weight == weight &&
        e.align == align) {
      e.lastUsed = stamps_.now();
      return e.View();
    }
    // A hash collision: the newer string takes the slot.
    entries_.erase(it);
  }
  // These stay empty if rendering or the upload fails. The entry is stored anyway, so a failing
  // string isn't tried again on every call while it is cached.
  TexturePtr texture;
  SurfacePtr pixels;
  int width = 0;
  int height = 0;
  if (SurfacePtr surface = RenderSurface(text, pixelSize, wrapWidth, weight, align)) {
    if (surface->w > 0 && surface->h > 0) {
      texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      if (texture) {
        // Read before the surface may be moved into pixels below.
        width = surface->w;
        height = surface->h;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        pixels = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                     ? std::move(surface)
                     : SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      }
    }
  }
  auto slot = entries_.emplace(key, Entry{std::string(text), pixelSize, wrapWidth, weight, align, std::move(texture),
                                          std::move(pixels), width, height, stamps_.now()});
  return slot.first->second.View();
}

void TextCache::EndFrame() { stamps_.EndFrame(entries_); }

}  // namespace platform
