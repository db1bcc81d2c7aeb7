#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/math/vec2.h"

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
// costs what it shows.
class LinePainter {
 public:
  void Add(std::span<engine::LineRenderer* const> lines, const CameraView& view, TriangleList& out);

 private:
  struct Point {
    engine::Vec2 at;
    float halfWidth;
  };
  // Draws the points gathered for one unbroken run of the line, then
  // forgets them.
  void AddStrip(SDL_Color color, const CameraView& view, TriangleList& out);

  std::vector<Point> run_;  // scratch, reused by every line
};

}  // namespace platform
