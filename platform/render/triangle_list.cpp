/*
 * Collects flat-coloured triangles and draws them in list order, grouping neighbours of equal
 * opacity into one geometry call and filling large opaque ones as rows of rectangles. PrepareRows
 * cuts those rows for a given output height and remembers it, so MarkCovered and Submit share one
 * cut when their heights agree. Clear, Add and SortFarToNear reset that height, which makes the
 * next use cut again.
 */
#include "platform/render/triangle_list.h"

#include <algorithm>
#include <cmath>

#include "platform/render/coverage_mask.h"

namespace platform {

namespace {

// Half the cross product of two edges, made positive so that winding does not matter. Corners
// (0,0), (100,0), (0,50) give 2500, just enough for row filling.
float Area(const SDL_FPoint (&p)[3]) {
  return 0.5f * std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y));
}

}  // namespace

void TriangleList::Clear() {
  triangles_.clear();
  rows_.clear();
  preparedHeight_ = -1;
}

void TriangleList::Add(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, SDL_Color color, float depth) {
  if (color.a == 0) return;
  triangles_.push_back(
      {{{a.x, a.y}, {b.x, b.y}, {c.x, c.y}}, color, depth, static_cast<std::uint32_t>(triangles_.size()), 0, 0});
  preparedHeight_ = -1;
}

void TriangleList::SortFarToNear() {
  std::sort(triangles_.begin(), triangles_.end(), [](const Triangle& l, const Triangle& r) {
    // std::sort is not stable, so equal depths are settled by the index given in Add.
    return l.depth != r.depth ? l.depth > r.depth : l.order < r.order;
  });
  preparedHeight_ = -1;
}

void TriangleList::AppendRows(Triangle& t, int height) {
  const SDL_FPoint* p = t.points;
  const float top = std::min({p[0].y, p[1].y, p[2].y});
  const float bottom = std::max({p[0].y, p[1].y, p[2].y});
  const int first = std::max(0, static_cast<int>(std::floor(top)));
  // Rows are half-open at the bottom: a triangle from y 2.5 to 5.0 fills rows 2, 3 and 4. One
  // wholly above or below the output gets no rows.
  const int last = std::min(height - 1, static_cast<int>(std::ceil(bottom)) - 1);
  t.firstRow = static_cast<std::uint32_t>(rows_.size());
  for (int row = first; row <= last; ++row) {
    // The triangle's extent across the whole row, [row, row + 1]: where its
    // edges enter and leave the row, and any corner inside it.
    const float y0 = std::max(static_cast<float>(row), top);
    const float y1 = std::min(static_cast<float>(row + 1), bottom);
    float left = 1e30f, right = -1e30f;
    for (int e = 0; e < 3; ++e) {
      const SDL_FPoint a = p[e];
      const SDL_FPoint b = p[(e + 1) % 3];
      const float lo = std::max(y0, std::min(a.y, b.y));
      const float hi = std::min(y1, std::max(a.y, b.y));
      if (lo > hi) continue;
      // A horizontal edge adds both its ends; the interpolation below would divide by zero for it.
      if (a.y == b.y) {
        left = std::min({left, a.x, b.x});
        right = std::max({right, a.x, b.x});
        continue;
      }
      for (const float y : {lo, hi}) {
        const float x = a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y));
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (left > right) continue;
    const int x0 = static_cast<int>(std::floor(left));
    const int x1 = static_cast<int>(std::ceil(right));
    // Rounded outwards: 3.2 to 7.1 gives x 3, width 5. The minimum of 1 keeps a tip lying exactly
    // on a whole column.
    rows_.push_back({x0, row, std::max(1, x1 - x0), 1});
  }
  t.rowCount = static_cast<std::uint32_t>(rows_.size()) - t.firstRow;
}

void TriangleList::PrepareRows(int height) {
  if (preparedHeight_ == height) return;
  rows_.clear();
  for (Triangle& t : triangles_) {
    // Clears a count left from a cut for another height, which would index rows that no longer
    // exist.
    t.rowCount = 0;
    if (t.color.a == 255 && Area(t.points) >= kRowFillArea) AppendRows(t, height);
  }
  preparedHeight_ = height;
}

void TriangleList::MarkCovered(CoverageMask& mask) {
  PrepareRows(mask.height());
  for (const SDL_Rect& r : rows_) mask.Cover(r.y, r.x, r.x + r.w);
}

void TriangleList::FlushRun(SDL_Renderer* renderer, bool opaque) {
  if (vertices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
  ++lastBatches_;
}

void TriangleList::Submit(SDL_Renderer* renderer) {
  lastBatches_ = 0;
  lastRowFilled_ = 0;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  PrepareRows(viewport.h);
  vertices_.clear();
  bool runOpaque = true;
  for (const Triangle& t : triangles_) {
    if (t.rowCount > 0) {
      // Draws the triangles collected so far first, as they come earlier in the list and must end
      // up underneath.
      FlushRun(renderer, runOpaque);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, t.color.r, t.color.g, t.color.b, 255);
      // One triangle's rows are contiguous in rows_, because AppendRows finishes a triangle before
      // the next begins.
      SDL_RenderFillRects(renderer, &rows_[t.firstRow], static_cast<int>(t.rowCount));
      ++lastRowFilled_;
      continue;
    }
    const bool opaque = t.color.a == 255;
    if (opaque != runOpaque) FlushRun(renderer, runOpaque);
    runOpaque = opaque;
    for (const SDL_FPoint& p : t.points) vertices_.push_back({p, t.color, {0.0f, 0.0f}});
  }
  FlushRun(renderer, runOpaque);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
