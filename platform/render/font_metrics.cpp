/*
 * Answers text measurements from the opened font, falling back to the approximate measure when no
 * font opens or sizing fails.
 */
#include "platform/render/font_metrics.h"

#include <SDL_ttf.h>

namespace platform {

float FontMetrics::Width(std::string_view line, int fontSize, bool bold) const {
  TTF_Font* font = faces_.Open(bold, fontSize);
  if (!font) return approximate_.Width(line, fontSize, bold);
  // A string_view need not end in a null, which c_str() guarantees.
  terminated_.assign(line);
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, terminated_.c_str(), &w, &h) != 0) return approximate_.Width(line, fontSize, bold);
  return static_cast<float>(w);
}

float FontMetrics::LineHeight(int fontSize, bool bold) const {
  TTF_Font* font = faces_.Open(bold, fontSize);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : approximate_.LineHeight(fontSize, bold);
}

bool FontMetrics::Covers(char32_t codePoint, bool bold) const {
  // Glyph coverage does not vary with size, so one fixed size serves.
  TTF_Font* font = faces_.Open(bold, 32);
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace platform
