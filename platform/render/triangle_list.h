#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vec2.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/pixel_coverage.h"
#include "platform/render/pixel_target.h"
#include "platform/render/shade_plane.h"

namespace platform {

// Flat-coloured screen triangles waiting to be drawn. The 3D pass sorts them
// far to near; the UI pass keeps the order they were added in.
//
//   list.Clear();
//   list.Add(a, b, c, color, depth, edges);
//   list.SortFarToNear();
//   list.Submit(renderer);                     // through SDL, e.g. an accelerated renderer
//   list.DrawScene(pixels, mask, background);  // or into a software surface's pixels
//
// Through SDL, triangles go to SDL_RenderGeometry in runs, one call per run,
// opaque runs with blending off, every edge hard. Straight into pixels they
// are cut into spans and edge pixels (ForEachTriangleCoverage): no queue, no
// scratch surface, no allocation; a blended triangle is laid over what is
// there pixel by pixel; the smooth edges of each triangle cover their pixels
// in part. Buffers keep their capacity across frames, so a steady scene
// allocates nothing.
//
// An opaque triangle may carry a colour per corner (AddShaded): its pixels
// then take the colour of the ShadePlane through them, on every path.
class TriangleList {
 public:
  void Clear();
  // `depth` orders the 3D pass: larger is farther, drawn first. `edges`
  // says which edges are smooth or creases (see ForEachTriangleCoverage).
  void Add(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, SDL_Color color, float depth = 0.0f,
           EdgeMask edges = kHardEdges);
  // A triangle shaded from a colour at each corner. A translucent corner, or
  // a triangle with no area, makes it one colour: the corners' average.
  void AddShaded(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, const SDL_Color (&colours)[3], float depth = 0.0f,
                 EdgeMask edges = kHardEdges);
  // A convex polygon of `count` points (up to 12), its edges as `edges`
  // says, in one colour or shaded from a colour at each point. It is cut
  // into a strip swept down from its top corner, each step taking the side
  // whose next corner is higher, so a row crosses about two of its
  // triangles (a fan from one corner, as a polygon cut to the near plane or
  // the guard band comes out, has the rows near that corner cross nearly
  // all, and rows are what the rasterizer pays for); the strip's inner
  // edges are hard.
  void AddPolygon(const engine::Vec2* points, int count, PolygonEdges edges, SDL_Color color, float depth = 0.0f);
  void AddShadedPolygon(const engine::Vec2* points, const SDL_Color* colours, int count, PolygonEdges edges,
                        float depth = 0.0f);
  // Makes smooth every edge of the triangles from `first` on that no other
  // of them shares (the same two end points, to the bit): the outline of a
  // shape added as several triangles, whose inner edges stay exact.
  void SmoothOutline(std::size_t first);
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
  // hides. A pixel an opaque triangle covers only in part (on a smooth
  // edge) is left open too and noted with its coverage. Then the band's
  // open pixels get the background, background(y) being row y's colour, and
  // the noted pixels are blended far to near, an edge pixel by its
  // coverage: the picture of painting the whole list far to near, each inner
  // pixel written about once. `mask` must be empty and of the pixels' size.
  template <class Background>
  void DrawScene(const PixelTarget& pixels, CoverageMask& mask, Background&& background);
  // The same onto a picture with a clear background, which its open pixels
  // keep: every edge hard, since an edge pixel takes a share of what lies
  // behind it (a picture drawn at a multiple of its size and averaged down
  // gets its smooth edges from that).
  void DrawSceneOnClear(const PixelTarget& pixels, CoverageMask& mask);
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
    EdgeMask edges;
  };

  void FlushRun(SDL_Renderer* renderer, bool opaque);
  // Lists, for each band of `height` rows, the triangles reaching into it,
  // in the list's order.
  void Bin(int height);
  // A band's opaque triangles, and the spans of its translucent ones; with
  // every edge hard when asked.
  void DrawNearToFar(int band, const PixelTarget& pixels, CoverageMask& mask, bool hard);
  // The band's rows the background leaves open, and what edge pixels miss.
  void FillBackground(const PixelTarget& pixels, const CoverageMask& mask, int y0, const SDL_Color* rowColours) const;
  void BlendNoted(const PixelTarget& pixels) const;
  // The colour of pixel (x, y) of a triangle: its shade plane's at the
  // pixel's centre (rounded as the spans round it, without a library call:
  // edge pixels ask for it several times each), or its one colour.
  SDL_Color ColourAt(const Triangle& t, int x, int y) const {
    if (t.shade < 0) return t.color;
    const ShadePlane& plane = shades_[static_cast<std::size_t>(t.shade)];
    const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
    auto channel = [&](int c) {
      const float v = std::clamp(plane.base[c] + plane.dx[c] * cx + plane.dy[c] * cy, 0.0f, 255.0f);
      return static_cast<Uint8>(v + 0.5f);
    };
    return {channel(0), channel(1), channel(2), 255};
  }
  // Whether the pixels of `t` in rows [y0, y1) are all taken already, so it
  // would add nothing.
  static bool HiddenWhole(const Triangle& t, EdgeMask edges, const CoverageMask& mask, int y0, int y1);
  // Opaque triangle i near to far, fill(y, x0, x1) writing its whole pixels.
  template <class Fill>
  void DrawOpaque(std::uint32_t i, EdgeMask edges, const PixelTarget& pixels, CoverageMask& mask, int y0, int y1,
                  Fill&& fill);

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
    std::uint32_t coverage;  // 255 for whole pixels of a translucent triangle
  };
  // This band's, near to far: noted_ up to notedAt_, the vector kept at its
  // size so that noting, done for every edge pixel, is one store.
  std::vector<NotedSpan> noted_;
  NotedSpan* notedAt_ = nullptr;
  NotedSpan* notedEnd_ = nullptr;
  void Note(int y, int x0, int x1, std::uint32_t triangle, std::uint32_t coverage) {
    if (notedAt_ == notedEnd_) GrowNoted();
    *notedAt_++ = {y, x0, x1, triangle, coverage};
  }
  void GrowNoted();
  struct OutlineEdge {
    float x0, y0, x1, y1;  // the lower end point first
    std::uint32_t triangle;
    int edge;
  };
  std::vector<OutlineEdge> outline_;  // scratch of SmoothOutline
  int lastBatches_ = 0;
};

template <class Background>
void TriangleList::DrawScene(const PixelTarget& pixels, CoverageMask& mask, Background&& background) {
  lastBatches_ = 0;
  const int height = pixels.height();
  Bin(height);
  SDL_Color rowColours[kBandRows];
  for (int band = 0; band * kBandRows < height; ++band) {
    const int y0 = band * kBandRows;
    const int y1 = std::min(height, y0 + kBandRows);
    DrawNearToFar(band, pixels, mask, false);
    for (int y = y0; y < y1; ++y) rowColours[y - y0] = background(y);
    FillBackground(pixels, mask, y0, rowColours);
    BlendNoted(pixels);
  }
}

}  // namespace platform
