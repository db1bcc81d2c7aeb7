#include "platform/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/files/whole_file.h"

namespace platform {

namespace {

// Opened sizes kept at most; beyond it they are closed and reopened on use.
constexpr std::size_t kMaxFonts = 32;

// Font files run to a few MiB; one past this is not a font we would draw with.
constexpr std::size_t kMaxFontBytes = 64u << 20;

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  const std::optional<std::string> bytes = engine::ReadWholeFile(path, kMaxFontBytes, nullptr);
  if (!bytes) return false;
  out.assign(bytes->begin(), bytes->end());
  return !out.empty();
}

std::uint64_t Key(std::string_view text, int pixelSize, int wrapWidth, TextWeight weight, BitmapFont::Align align) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&h](std::uint64_t byte) {
    h ^= byte;
    h *= 1099511628211ull;
  };
  for (char c : text) mix(static_cast<unsigned char>(c));
  for (int value : {pixelSize, wrapWidth, static_cast<int>(weight), static_cast<int>(align)}) {
    for (int shift = 0; shift < 32; shift += 8) mix((static_cast<std::uint32_t>(value) >> shift) & 0xFF);
  }
  return h;
}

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
  if (TTF_Init() != 0) {
    engine::log::Warning(
        engine::Str("text: cannot start SDL_ttf (", TTF_GetError(), "); using the built-in bitmap font"));
    return;
  }
  ttfStarted_ = true;
  if (!ReadFile(files.regular, regular_)) {
    engine::log::Warning(
        engine::Str("text: cannot read the font '", files.regular, "'; using the built-in bitmap font"));
    regular_.clear();
    return;
  }
  if (!ReadFile(files.bold, bold_)) {
    engine::log::Warning(
        engine::Str("text: cannot read the bold font '", files.bold, "'; bold text uses the regular font"));
    bold_.clear();
  }
}

TextCache::~TextCache() {
  // Fonts close before the library stops.
  entries_.clear();
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

int TextCache::QuantizedSize(float pixels) {
  const float p = std::clamp(pixels, 4.0f, 400.0f);
  const float step = p <= 24.0f ? 1.0f : p <= 64.0f ? 2.0f : 4.0f;
  return static_cast<int>(std::lround(p / step) * step);
}

TTF_Font* TextCache::FontFor(TextWeight weight, int pixelSize) {
  const std::vector<unsigned char>& data = (weight == TextWeight::Bold && !bold_.empty()) ? bold_ : regular_;
  const TextWeight loaded = &data == &bold_ ? TextWeight::Bold : TextWeight::Regular;
  for (const SizedFont& f : fonts_) {
    if (f.weight == loaded && f.pixelSize == pixelSize) return f.font.get();
  }
  if (fonts_.size() >= kMaxFonts) fonts_.clear();
  // Opening from memory: the file was read once, and the buffer outlives
  // every font made from it.
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  FontPtr font(rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr);
  if (!font) return nullptr;
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  fonts_.push_back({loaded, pixelSize, std::move(font)});
  return fonts_.back().font.get();
}

SurfacePtr TextCache::RenderSurface(std::string_view text, int pixelSize, int wrapWidth, TextWeight weight,
                                    BitmapFont::Align align) {
  if (usingBitmapFont()) return SurfacePtr(BitmapFont::Render(text, pixelSize, wrapWidth, align));
  TTF_Font* font = FontFor(weight, pixelSize);
  if (!font) return SurfacePtr(BitmapFont::Render(text, pixelSize, wrapWidth, align));
  TTF_SetFontWrappedAlign(font, TtfAlign(align));
  // SDL_ttf wants a terminated string; texts are short, and this runs only
  // when a string is not in the cache yet.
  const std::string terminated(text);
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
    if (e.text == text && e.pixelSize == pixelSize && e.wrapWidth == wrapWidth && e.weight == weight &&
        e.align == align) {
      e.lastUsed = stamps_.now();
      return e.View();
    }
    // A hash collision: the newer string takes the slot.
    entries_.erase(it);
  }
  TexturePtr texture;
  SurfacePtr pixels;
  int width = 0;
  int height = 0;
  if (SurfacePtr surface = RenderSurface(text, pixelSize, wrapWidth, weight, align)) {
    if (surface->w > 0 && surface->h > 0) {
      texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      if (texture) {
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
