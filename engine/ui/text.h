#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Runtime;

// Where a text sits in its rectangle.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A line or block of UTF-8 text drawn in the element's rectangle. Not a raycast
// target by default, so a caption on a button lets the button take the touch.
//
// A caption a player reads is given by its string-table id (SetTextId) or as
// a number (SetNumber): the text is then written in the language in use, and
// written again when the language changes (RefreshTexts). SetText shows a
// text as it is (a typed name, a figure of the frame meter).
//
// The text fits its rectangle: Layout sets it at fontSize when it fits, else
// broken between words when the rectangle holds more lines, else smaller,
// down to minFontSize. The layout is kept until the text, its sizes or the
// box change, so a steady frame lays out nothing.
class Text final : public Graphic {
 public:
  // Values a caption's "{N}" places take, at most.
  static constexpr std::size_t kMaxValues = 3;

  Text() : Graphic(false) { SetColor(Color::Black()); }

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The caption `id` in the language in use, its "{0}", "{1}" ... replaced by
  // `values` (in the language's digit grouping); values past kMaxValues are
  // dropped. `id` is kept as a pointer: pass a constant (content/text ids).
  void SetTextId(const char* id, std::initializer_list<long long> values = {});
  // `value` in the language's digit grouping ("12,500", "12.500").
  void SetNumber(long long value);
  // The id the text shows, or nullptr (a plain text or a number).
  const char* textId() const { return id_; }
  // Writes an id or number text again in the language now in use; a plain
  // text stays as it is.
  void Relocalize();

  // In canvas units; non-positive sizes are refused with a warning. The size
  // a text is set at when it fits.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  // The least size a long text shrinks to (default: a little over half of
  // fontSize); at most fontSize.
  int minFontSize() const;
  void SetMinFontSize(int size);
  // Whether lines may break between words (default true).
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
  // Set in bold: titles (from kBoldFontSize) and the captions of buttons and
  // toggles.
  bool bold() const;
  static constexpr int kBoldFontSize = 60;

  // The text set in a box of `box` canvas units as `measure` measures it.
  // The reference stays valid until the next call.
  const TextLayout& Layout(Vec2 box, const TextMeasure& measure) const;

 private:
  void Resolve();
  void Changed() { ++version_; }

  std::string text_;
  // What text_ is written from: an id with values, a number, or nothing.
  const char* id_ = nullptr;
  bool isNumber_ = false;
  std::array<long long, kMaxValues> values_{};
  std::size_t valueCount_ = 0;

  int fontSize_ = 36;
  int minFontSize_ = 0;  // 0: from fontSize_
  bool wrap_ = true;
  TextAlignment alignment_ = TextAlignment::MiddleCenter;

  // The last layout and what it was made of.
  std::uint64_t version_ = 1;
  mutable std::uint64_t laidOutVersion_ = 0;
  mutable Vec2 laidOutBox_;
  mutable const TextMeasure* laidOutMeasure_ = nullptr;
  mutable TextLayout layout_;
};

// Writes every id and number text of the runtime again in the language now
// in use: call it after Localization::Use.
void RefreshTexts(Runtime& runtime);

}  // namespace engine
