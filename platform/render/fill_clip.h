#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/ui/image.h"

namespace platform {

// A triangle of an image's shape in the image's unit square: (0, 0) is its
// lower-left corner, (1, 1) its upper-right, y up. Its colour multiplies the
// image's colour, as a sprite's pixels do.
struct UnitTriangle {
  engine::Vec2 points[3];
  engine::Color color;
};

// The part of an image that its fill shows, cut out of the image's shape.
//
//   FillClip::Apply(shape, FillClip::Of(image), out);
//
// Horizontal and vertical fills keep the part between the origin edge and the
// fill amount; a radial fill keeps the sweep about the centre that starts at
// the origin direction and turns clockwise (or counter-clockwise) through
// amount x 360 degrees. All of it is measured in the unit square, so a fill
// stretches with the image's rectangle like the sprite does.
class FillClip {
 public:
  struct Fill {
    engine::FillMethod method = engine::FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1.0f;
  };

  // The fill an image shows; a Simple image shows all of itself.
  static Fill Of(const engine::Image& image);

  // Appends to `out` the parts of `shape` the fill keeps.
  static void Apply(std::span<const UnitTriangle> shape, const Fill& fill, std::vector<UnitTriangle>& out);
  // Appends to `out` the parts of `shape` in the strip lo <= dot(p, normal) <= hi
  // (p in the unit square): a band across the image, such as a shine.
  static void Strip(std::span<const UnitTriangle> shape, engine::Vec2 normal, float lo, float hi,
                    std::vector<UnitTriangle>& out);
  // Whether the kept part of a rectangle is itself a rectangle (linear fills).
  static bool KeepsRectangle(const Fill& fill) {
    return fill.method != engine::FillMethod::Radial360 || fill.amount >= 1.0f;
  }
  // That rectangle, in the unit square.
  static engine::Rect KeptRectangle(const Fill& fill);
};

}  // namespace platform
