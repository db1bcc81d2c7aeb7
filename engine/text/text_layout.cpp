#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/input/utf8.h"

namespace engine {

namespace {

// Each smaller size tried is about this much of the one before.
constexpr float kShrinkStep = 0.94f;

std::size_t CodePoints(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Breaks `text` into lines of at most `width` (when `width` is positive)
// between words, and at every '\n'; writes them into `out` joined by '\n' and
// returns the widest line's width and the number of lines.
std::pair<float, int> Break(std::string_view text, float width, int fontSize, bool bold, const TextMeasure& measure,
                            std::string& out) {
  out.clear();
  float widest = 0.0f;
  int lines = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, end - start);
    // Words are added to the line while it stays within the width; a word
    // wider than the whole width stands on a line of its own (and overflows).
    std::size_t lineStart = 0;
    std::size_t lineEnd = 0;
    std::size_t pos = 0;
    auto closeLine = [&](std::size_t to) {
      const std::string_view line = paragraph.substr(lineStart, to - lineStart);
      if (lines > 0) out.push_back('\n');
      out.append(line);
      widest = std::max(widest, measure.Width(line, fontSize, bold));
      ++lines;
    };
    while (width > 0.0f && pos < paragraph.size()) {
      const std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
      if (lineEnd > lineStart &&
          measure.Width(paragraph.substr(lineStart, space - lineStart), fontSize, bold) > width) {
        closeLine(lineEnd);
        lineStart = lineEnd + 1;
      }
      lineEnd = space;
      pos = space + 1;
    }
    closeLine(width > 0.0f ? std::max(lineEnd, lineStart) : paragraph.size());
    if (end >= text.size()) break;
    start = end + 1;
  }
  return {widest, lines};
}

}  // namespace

float ApproximateTextMeasure::Width(std::string_view line, int fontSize, bool bold) const {
  return static_cast<float>(CodePoints(line)) * static_cast<float>(fontSize) * (bold ? 0.65f : 0.6f);
}

float ApproximateTextMeasure::LineHeight(int fontSize, bool) const { return static_cast<float>(fontSize) * 1.17f; }

void LayOutText(std::string_view text, Vec2 box, const TextFit& fit, const TextMeasure& measure, TextLayout& out) {
  const int largest = std::max(fit.fontSize, 1);
  const int least = std::clamp(fit.minFontSize, 1, largest);
  const float room = box.x * (1.0f - kTextWidthSlack);
  if (box.x < static_cast<float>(largest) || box.y < static_cast<float>(largest)) {
    const auto [widest, lines] = Break(text, 0.0f, largest, fit.bold, measure, out.lines);
    out.fontSize = largest;
    out.size = {widest, static_cast<float>(lines) * measure.LineHeight(largest, fit.bold)};
    out.fits = true;
    return;
  }
  int size = largest;
  while (true) {
    const float lineHeight = measure.LineHeight(size, fit.bold);
    const bool manyLines = fit.wrap && box.y >= 2.0f * lineHeight;
    const auto [widest, lines] = Break(text, manyLines ? room : 0.0f, size, fit.bold, measure, out.lines);
    out.fontSize = size;
    out.size = {widest, static_cast<float>(lines) * lineHeight};
    out.fits = widest <= room && out.size.y <= box.y;
    if (out.fits || size == least) return;
    size = std::max(least, std::min(size - 1, static_cast<int>(std::floor(static_cast<float>(size) * kShrinkStep))));
  }
}

}  // namespace engine
