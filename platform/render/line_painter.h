#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/math/vec3.h"

namespace engine {
class LineRenderer;
}

namespace platform {

class CameraView;
class TriangleList;

// Turns line renderers into thick screen-space strips: the line's world width
// seen at each point (never thinner than a pixel and a half), cut at the near
// plane. Neighbouring segments share the edge across their joint, mitred
// along the bend, so a translucent line is blended once everywhere, except
// where it bends more tightly than half its width and its inner side folds
// over itself (an aiming curve never bends so tightly); the strip's two sides
// and its two ends are smooth. Points closer than a few pixels on screen to the last one
// drawn are merged into the next segment, so a curve sampled a thousand times
// costs what it shows. A dashed line is cut into its dashes in world space
// first (SplitIntoDashes), so the dashes shorten with distance as the line
// does, and each dash is a strip of its own.
class LinePainter {
 public:
  void Add(std::span<engine::LineRenderer* const> lines, const CameraView& view, TriangleList& out);

 private:
  struct Point {
    engine::Vec2 at;
    float halfWidth;
  };
  // One polyline (a whole solid line, or one dash) as strips.
  void AddPolyline(std::span<const engine::Vec3> points, float width, SDL_Color color, const CameraView& view,
                   TriangleList& out);
  // Draws the points gathered for one unbroken run of the line, then
  // forgets them.
  void AddStrip(SDL_Color color, const CameraView& view, TriangleList& out);

  std::vector<Point> run_;  // scratch, reused by every line
  // Scratch for the dashes of one line.
  std::vector<engine::Vec3> dashPoints_;
  std::vector<std::size_t> dashStarts_;
};

// The dashes of a polyline: `dashPoints` holds every dash's points one dash
// after another, `dashStarts` the index where each begins. The first dash
// starts at the first point; a dash that crosses a corner keeps the corner.
// More than 2048 periods on the line lengthen dashes and gaps to fit.
void SplitIntoDashes(std::span<const engine::Vec3> points, float dash, float gap, std::vector<engine::Vec3>& dashPoints,
                     std::vector<std::size_t>& dashStarts);

}  // namespace platform
