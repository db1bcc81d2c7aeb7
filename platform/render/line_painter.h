#pragma once

#include <span>

namespace engine {
class LineRenderer;
}

namespace platform {

class CameraView;
class TriangleList;

// Turns line renderers into thick screen-space strips: each segment a quad
// whose width is the line's world width seen at the segment's ends (never
// thinner than a pixel and a half), cut at the near plane. Points closer than
// a few pixels on screen to the last one drawn are merged into the next
// segment, so a curve sampled a thousand times costs what it shows.
class LinePainter {
 public:
  void Add(std::span<engine::LineRenderer* const> lines, const CameraView& view, TriangleList& out) const;
};

}  // namespace platform
