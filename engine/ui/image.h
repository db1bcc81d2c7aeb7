#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType {
  Simple,  // the whole rectangle
  Filled,  // the part that fillAmount, fillMethod and fillOrigin give
};

enum class FillMethod {
  Horizontal,  // origin 0: grows from the left edge, 1: from the right
  Vertical,    // origin 0: grows from the bottom edge, 1: from the top
  Radial360,   // a sweep about the centre; origin 0 bottom, 1 right, 2 top, 3 left
};

// A sprite (or a plain colour quad when it has no sprite) over the element's
// rectangle. A raycast target by default.
class Image final : public Graphic {
 public:
  Image() : Graphic(true) {}

  // The sprite's name in the renderer's sprite set; empty for a plain quad.
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }

  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  // Resets the origin to 0, since origins mean different edges per method.
  void SetFillMethod(FillMethod method);
  int fillOrigin() const { return fillOrigin_; }
  // Out of range for the method (0-1, or 0-3 for radial): a warning, unchanged.
  void SetFillOrigin(int origin);
  // Radial sweeps: clockwise from the origin (default) or counter-clockwise.
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // The filled fraction, clamped to [0, 1]; only Filled images show it. A value
  // that is not a number is refused with a warning.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // Named values the image's material is drawn with, as a shader's inputs;
  // a name never set reads 0. Images that never set one carry none.
  float MaterialFloat(std::string_view name) const;
  void SetMaterialFloat(std::string_view name, float value);

 private:
  std::string sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  // A handful at most: a list beats a map.
  std::vector<std::pair<std::string, float>> materialFloats_;
};

}  // namespace engine
