#include "platform/render/font_metrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Opened sizes kept at most; beyond it they are closed and opened again.
constexpr std::size_t kMaxFonts = 48;

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

}  // namespace

FontMetrics::FontMetrics(const FontFiles& files) {
  // The cache that draws says so in the log when it cannot read a font.
  if (TTF_Init() != 0) return;
  ttfStarted_ = true;
  if (!ReadFile(files.regular, regular_)) {
    regular_.clear();
    return;
  }
  if (!ReadFile(files.bold, bold_)) bold_.clear();
}

FontMetrics::~FontMetrics() {
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontMetrics::FontFor(bool bold, int size) const {
  const bool useBold = bold && !bold_.empty();
  for (const SizedFont& f : fonts_) {
    if (f.bold == useBold && f.size == size) return f.font.get();
  }
  if (fonts_.size() >= kMaxFonts) fonts_.clear();
  const std::vector<unsigned char>& data = useBold ? bold_ : regular_;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  FontPtr font(rw ? TTF_OpenFontRW(rw, 1, size) : nullptr);
  if (!font) return nullptr;
  // As the cache that draws sets it: hinting changes advances.
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  fonts_.push_back({useBold, size, std::move(font)});
  return fonts_.back().font.get();
}

float FontMetrics::Width(std::string_view line, int fontSize, bool bold) const {
  TTF_Font* font = loaded() && fontSize > 0 ? FontFor(bold, fontSize) : nullptr;
  if (!font) return approximate_.Width(line, fontSize, bold);
  terminated_.assign(line);
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, terminated_.c_str(), &w, &h) != 0) return approximate_.Width(line, fontSize, bold);
  return static_cast<float>(w);
}

float FontMetrics::LineHeight(int fontSize, bool bold) const {
  TTF_Font* font = loaded() && fontSize > 0 ? FontFor(bold, fontSize) : nullptr;
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : approximate_.LineHeight(fontSize, bold);
}

bool FontMetrics::Covers(char32_t codePoint, bool bold) const {
  TTF_Font* font = loaded() ? FontFor(bold, 32) : nullptr;
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace platform
