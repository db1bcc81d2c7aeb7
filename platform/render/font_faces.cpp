#include "platform/render/font_faces.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <optional>

#include "engine/files/whole_file.h"

namespace platform {

namespace {

// Opened sizes kept at most; beyond it they are closed and opened again on use.
constexpr std::size_t kMaxFonts = 48;

// Font files run to a few MiB; one past this is not a font we would draw with.
constexpr std::size_t kMaxFontBytes = 64u << 20;

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  const std::optional<std::string> bytes = engine::ReadWholeFile(path, kMaxFontBytes, nullptr);
  if (!bytes) return false;
  out.assign(bytes->begin(), bytes->end());
  return !out.empty();
}

}  // namespace

FontFaces::FontFaces(const FontFiles& files) {
  if (TTF_Init() != 0) {
    status_ = Status::NoLibrary;
    return;
  }
  ttfStarted_ = true;
  if (!ReadFile(files.regular, regular_)) {
    regular_.clear();
    status_ = Status::NoRegular;
    return;
  }
  if (!ReadFile(files.bold, bold_)) {
    bold_.clear();
    status_ = Status::NoBold;
  }
}

FontFaces::~FontFaces() {
  // Fonts close before the library stops.
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontFaces::Open(bool bold, int size) const {
  if (!loaded() || size <= 0) return nullptr;
  const bool useBold = bold && hasBold();
  for (const SizedFont& f : fonts_) {
    if (f.bold == useBold && f.size == size) return f.font.get();
  }
  if (fonts_.size() >= kMaxFonts) fonts_.clear();
  // From memory: the buffer outlives every font made from it.
  const std::vector<unsigned char>& data = useBold ? bold_ : regular_;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  FontPtr font(rw ? TTF_OpenFontRW(rw, 1, size) : nullptr);
  if (!font) return nullptr;
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  fonts_.push_back({useBold, size, std::move(font)});
  return fonts_.back().font.get();
}

}  // namespace platform
