#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vec2.h"
#include "platform/render/pixel_target.h"
#include "platform/render/shade_plane.h"

namespace platform {

class CoverageMask;
class PixelTarget;

// Flat-coloured screen triangles waiting to be drawn. The 3D pass sorts them
// far to near; the UI pass keeps the order they were added in.
//
//   list.Clear();
//   list.Add(a, b, c, color, depth);
//   list.SortFarToNear();
//   list.Submit(renderer);            // through SDL, e.g. an accelerated renderer
//   // or, into a software surface's pixels:
//   list.DrawOpaqueFront(pixels, mask); /* fill the gaps */ list.DrawBehind(pixels, mask);
//
// Through SDL, triangles go to SDL_RenderGeometry in runs, one call per run,
// opaque runs with blending off. Straight into pixels they are cut into spans
// (ForEachTriangleSpan): no queue, no scratch surface, no allocation; a
// blended triangle is laid over what is there pixel by pixel. Buffers keep
// their capacity across frames, so a steady scene allocates nothing.
//
// An opaque triangle may carry a colour per corner (AddShaded): its pixels
// then take the colour of the ShadePlane through them, on every path.
class TriangleList {
 public:
  void Clear();
  // `depth` orders the 3D pass: larger is farther, drawn first.
  void Add(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, SDL_Color color, float depth = 0.0f);
  // A triangle shaded from a colour at each corner. A translucent corner, or
  // a triangle with no area, makes it one colour: the corners' average.
  void AddShaded(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, const SDL_Color (&colours)[3], float depth = 0.0f);
  // Far to near; equal depths keep the order they were added in.
  void SortFarToNear();
  // Draws every triangle in the list's order through SDL, and leaves the
  // renderer's draw blend mode at blending.
  void Submit(SDL_Renderer* renderer);

  // The software path for a sorted 3D list, in bands of kBandRows rows so
  // the pixels being worked on stay in the cache. Each band is walked near
  // to far: an opaque triangle writes only the pixels `mask` leaves open and
  // claims them, so a hidden face costs nothing; a translucent one notes the
  // pixels still open when it comes, which are those no nearer opaque face
  // hides. Then fillOpen(y0, y1) paints what the band leaves open (the
  // background), and the noted pixels are blended far to near: the picture
  // of painting the whole list far to near, each pixel written about once.
  // `mask` must be empty and of the pixels' size.
  template <class FillOpen>
  void DrawScene(const PixelTarget& pixels, CoverageMask& mask, FillOpen&& fillOpen);
  // Every triangle in the list's order, blended by its alpha, no mask.
  void Draw(const PixelTarget& pixels) const;

  static constexpr int kBandRows = 32;

  std::size_t size() const { return triangles_.size(); }
  bool empty() const { return triangles_.empty(); }
  // SDL geometry calls made by the last Submit (0 on the software path).
  int lastBatchCount() const { return lastBatches_; }

 private:
  struct Triangle {
    SDL_FPoint points[3];
    SDL_Color color;
    float depth;
    std::uint32_t order;
    std::int32_t shade;  // into shades_, or -1: one colour
  };

  void FlushRun(SDL_Renderer* renderer, bool opaque);
  // Lists, for each band of `height` rows, the triangles reaching into it,
  // in the list's order.
  void Bin(int height);
  // A band's opaque triangles, and the spans of its translucent ones.
  void DrawNearToFar(int band, const PixelTarget& pixels, CoverageMask& mask);
  void BlendNoted(const PixelTarget& pixels) const;

  std::vector<Triangle> triangles_;
  std::vector<ShadePlane> shades_;
  std::vector<Triangle> sorted_;  // scratch of the sort
  std::vector<std::uint64_t> keys_, scratchKeys_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<std::uint32_t> bandStart_;  // band b's triangles: binned_[bandStart_[b], bandStart_[b + 1])
  std::vector<std::uint32_t> binned_;
  struct NotedSpan {
    int y, x0, x1;
    std::uint32_t triangle;
  };
  std::vector<NotedSpan> noted_;  // this band's, near to far
  int lastBatches_ = 0;
};

template <class FillOpen>
void TriangleList::DrawScene(const PixelTarget& pixels, CoverageMask& mask, FillOpen&& fillOpen) {
  lastBatches_ = 0;
  const int height = pixels.height();
  Bin(height);
  for (int band = 0; band * kBandRows < height; ++band) {
    DrawNearToFar(band, pixels, mask);
    fillOpen(band * kBandRows, std::min(height, (band + 1) * kBandRows));
    BlendNoted(pixels);
  }
}

}  // namespace platform
