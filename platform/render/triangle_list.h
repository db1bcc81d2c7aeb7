#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vec2.h"

namespace platform {

class CoverageMask;

// Flat-coloured screen triangles waiting to be drawn, submitted to SDL in
// batches. The 3D pass sorts them far to near (painter's algorithm); the UI
// pass keeps the order they were added in.
//
//   list.Clear();
//   list.Add(a, b, c, color, depth);
//   list.SortFarToNear();
//   list.Submit(renderer);
//
// Triangles go to SDL_RenderGeometry in runs, one call per run. Opaque ones
// are drawn with blending off: SDL's software rasterizer then writes them
// straight to the target, while a blended triangle goes through a scratch
// surface of its own. A large opaque triangle (a floor cell, a wall) is
// instead cut into one-pixel rows filled as rectangles, which the software
// renderer fills several times faster than it rasterizes a triangle; its rows
// cover every pixel the triangle touches, so it meets its neighbours without
// a crack, at the price of edges up to a pixel fuller. Buffers keep their
// capacity across frames, so a steady scene allocates nothing.
class TriangleList {
 public:
  // Screen area (in square pixels) from which an opaque triangle is filled
  // as rows.
  static constexpr float kRowFillArea = 2500.0f;

  void Clear();
  // `depth` orders the 3D pass: larger is farther, drawn first.
  void Add(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, SDL_Color color, float depth = 0.0f);
  // Far to near; equal depths keep the order they were added in.
  void SortFarToNear();
  // Marks in `mask` the pixels the row-filled triangles will cover (after
  // sorting: Submit then reuses the rows).
  void MarkCovered(CoverageMask& mask);
  // Draws every triangle in the list's order, and leaves the renderer's draw
  // blend mode at blending.
  void Submit(SDL_Renderer* renderer);

  std::size_t size() const { return triangles_.size(); }
  bool empty() const { return triangles_.empty(); }
  // SDL geometry calls made by the last Submit.
  int lastBatchCount() const { return lastBatches_; }
  // Triangles the last Submit filled as rows.
  int lastRowFilledCount() const { return lastRowFilled_; }

 private:
  struct Triangle {
    SDL_FPoint points[3];
    SDL_Color color;
    float depth;
    std::uint32_t order;
    // Row-filled triangles: their rows in rows_.
    std::uint32_t firstRow;
    std::uint32_t rowCount;
  };

  // Cuts the large opaque triangles into rows, once per frame.
  void PrepareRows(int height);
  void AppendRows(Triangle& t, int height);
  void FlushRun(SDL_Renderer* renderer, bool opaque);

  std::vector<Triangle> triangles_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Rect> rows_;
  int preparedHeight_ = -1;  // the output height the rows were cut for; -1: not yet
  int lastBatches_ = 0;
  int lastRowFilled_ = 0;
};

}  // namespace platform
