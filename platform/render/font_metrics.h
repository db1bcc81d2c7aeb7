#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "platform/render/font_faces.h"

namespace platform {

// Measures text in the fonts the renderer draws it with, a size unit being a
// pixel: what engine::Text lays its captions out with, so a caption measured
// to fit is drawn within its box. Without the font files (or SDL_ttf) it
// measures as ApproximateTextMeasure does, which is what the built-in bitmap
// font then draws near enough.
//
//   FontMetrics metrics(FontFiles{});
//   const engine::TextLayout& layout = text.Layout({600, 90}, metrics);
//   bool drawable = metrics.Covers(U'ạ', false);
class FontMetrics final : public engine::TextMeasure {
 public:
  explicit FontMetrics(const FontFiles& files) : faces_(files) {}

  float Width(std::string_view line, int fontSize, bool bold) const override;
  float LineHeight(int fontSize, bool bold) const override;

  // Whether the font has a glyph of its own for `codePoint` (false without
  // the font files).
  bool Covers(char32_t codePoint, bool bold) const;
  bool loaded() const { return faces_.loaded(); }
  // The fonts measured, for drawing with.
  const FontFaces& faces() const { return faces_; }

 private:
  FontFaces faces_;
  // SDL_ttf measures terminated strings; kept, so measuring does not allocate.
  mutable std::string terminated_;
  engine::ApproximateTextMeasure approximate_;
};

}  // namespace platform
