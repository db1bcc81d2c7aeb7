#pragma once

#include <string>
#include <string_view>

#include "engine/math/vec2.h"

// How a caption is set in its box: at its own font size when it fits, else
// broken between words when the box is tall enough for more lines, else
// smaller, down to a least size. Sizes and boxes are in the same units (a
// canvas's), measured by whatever draws the text, so what is measured is what
// is drawn.
//
//   TextLayout layout;
//   LayOutText("Nicht genug Münzen!", {600, 90}, {60, 33, true, true}, measure, layout);
//   draw(layout.lines, layout.fontSize);   // lines split at '\n', never wider than the box
namespace engine {

// Widths and line heights of text as it will be drawn.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The width of one line of UTF-8 text (no '\n') at `fontSize`.
  virtual float Width(std::string_view line, int fontSize, bool bold) const = 0;
  // The distance from one line to the next at `fontSize`.
  virtual float LineHeight(int fontSize, bool bold) const = 0;
};

// A measure with no font behind it: every code point is 0.6 of the size wide
// (bold 0.65), lines 1.17 of it apart. Close enough to the drawn font to lay
// out texts that nobody draws (headless runs); the renderer installs a real one.
class ApproximateTextMeasure final : public TextMeasure {
 public:
  float Width(std::string_view line, int fontSize, bool bold) const override;
  float LineHeight(int fontSize, bool bold) const override;
};

struct TextFit {
  int fontSize = 36;
  // The least size the text may shrink to.
  int minFontSize = 20;
  // Whether lines may break between words.
  bool wrap = true;
  bool bold = false;
};

struct TextLayout {
  // The text with a '\n' wherever a line ends.
  std::string lines;
  int fontSize = 0;
  // The set block's size.
  Vec2 size;
  // False when even the least size overflows the box; the text is then set at
  // that size all the same.
  bool fits = true;
};

// Share of a box's width kept free: the drawn font's pixel sizes are rounded,
// and a glyph's rounding must not push a line that just fits over the edge.
inline constexpr float kTextWidthSlack = 0.04f;

// Sets `text` in `box` into `out` (whose storage is reused). A box smaller
// than one character each way is an anchor, not a box: the text is set at its
// own size on its own lines.
void LayOutText(std::string_view text, Vec2 box, const TextFit& fit, const TextMeasure& measure, TextLayout& out);

}  // namespace engine
