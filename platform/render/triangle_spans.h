#pragma once

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace platform {

// Cuts a screen triangle into the horizontal runs of pixels it covers and
// calls span(y, x0, x1) for each, x1 exclusive, inside [0, width) x
// [0, height), top to bottom.
//
// A pixel belongs to the triangle when its centre does; a centre on a left or
// top edge belongs, one on a right or bottom edge does not. Each edge is
// evaluated from its upper end whichever triangle it belongs to, so two
// triangles sharing an edge meet without a gap and without a pixel drawn by
// both — what keeps blended meshes free of seams and opaque ones free of
// overdraw.
// The first pixel whose centre lies at or past `v` (v >= -1): floor(v + 0.5)
// in one conversion, since the value converted is positive. Where a centre
// falls exactly on `v` it counts one way always, so triangles that share an
// edge still meet exactly.
inline int FirstCentreFrom(float v) { return static_cast<int>(v + 16.5f) - 16; }

template <class Span>
void ForEachTriangleSpan(const SDL_FPoint (&points)[3], int width, int rowFrom, int rowTo, Span&& span) {
  SDL_FPoint a = points[0], b = points[1], c = points[2];
  if (b.y < a.y) std::swap(a, b);
  if (c.y < b.y) std::swap(b, c);
  if (b.y < a.y) std::swap(a, b);
  // No height, not a number, or beyond any screen (where the integer
  // conversions below would overflow).
  constexpr float kFar = 1e7f;
  if (!(c.y > a.y) || !(a.y > -kFar && c.y < kFar)) return;
  for (const SDL_FPoint& p : points) {
    if (!(p.x > -kFar && p.x < kFar)) return;
  }
  // Rows whose centre lies in [a.y, c.y).
  const int first = std::max(rowFrom, FirstCentreFrom(std::max(a.y, -1.0f)));
  const int end = std::min(rowTo, FirstCentreFrom(std::min(c.y, static_cast<float>(rowTo) + 1.0f)));
  const float longSlope = (c.x - a.x) / (c.y - a.y);
  const float upperSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
  const float lowerSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
  const float rowEnd = static_cast<float>(width) + 1.0f;
  for (int y = first; y < end; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    const float onLong = a.x + (centre - a.y) * longSlope;
    const float onShort = centre < b.y ? a.x + (centre - a.y) * upperSlope : b.x + (centre - b.y) * lowerSlope;
    // Cut to the row just past the area; a NaN (a slope over no height)
    // comes out as an empty span.
    const float left = std::max(-1.0f, std::min(rowEnd, std::min(onLong, onShort)));
    const float right = std::max(-1.0f, std::min(rowEnd, std::max(onLong, onShort)));
    // Pixels whose centre x + 0.5 lies in [left, right).
    const int lo = std::max(FirstCentreFrom(left), 0);
    const int hi = std::min(FirstCentreFrom(right), width);
    if (lo < hi) span(y, lo, hi);
  }
}

}  // namespace platform
