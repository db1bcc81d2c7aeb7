#pragma once

#include <string>
#include <utility>

#include "engine/ui/graphic.h"

namespace engine {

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
class Text final : public Graphic {
 public:
  Text() : Graphic(false) { SetColor(Color::Black()); }

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // In canvas units; non-positive sizes are refused with a warning.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

 private:
  std::string text_;
  int fontSize_ = 36;
  TextAlignment alignment_ = TextAlignment::MiddleCenter;
};

}  // namespace engine
