#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/render/triangle_spans.h"

namespace platform {

// How each edge of a triangle meets the pixels it crosses, edge i running
// from points[i] to points[(i + 1) % 3]: hard (neither bit), smooth (EdgeBit)
// or a crease (CreaseBit; see ForEachTriangleCoverage).
using EdgeMask = std::uint8_t;
inline constexpr EdgeMask kHardEdges = 0;
inline constexpr EdgeMask kSmoothEdges = 7;
inline constexpr EdgeMask EdgeBit(int edge) { return static_cast<EdgeMask>(1u << edge); }
inline constexpr EdgeMask CreaseBit(int edge) { return static_cast<EdgeMask>(8u << edge); }
inline constexpr EdgeMask kAnyEdgeKind = 63;

// The same for a polygon's edges, two bits each: bit 2k says its edge from
// point k is smooth, bit 2k + 1 that it is a crease.
using PolygonEdges = std::uint32_t;
inline constexpr PolygonEdges SmoothPolygonEdge(int edge) { return 1u << (2 * edge); }
// A triangle's edge `edge` as a polygon's edge `at`, and back.
inline PolygonEdges AsPolygonEdge(EdgeMask triangle, int edge, int at) {
  return (((triangle >> edge) & 1u) | ((triangle >> (edge + 3)) & 1u) << 1) << (2 * at);
}
inline EdgeMask AsTriangleEdge(PolygonEdges polygon, int at, int edge) {
  const std::uint32_t kind = (polygon >> (2 * at)) & 3u;
  return static_cast<EdgeMask>(((kind & 1u) ? EdgeBit(edge) : 0) | ((kind & 2u) ? CreaseBit(edge) : 0));
}

// How much of a pixel a shape covers, in 255ths: 255 is whole.
inline std::uint32_t CoverageByte(float share) {
  if (!(share > 0.0f)) return 0;  // a NaN too
  return share >= 1.0f ? 255 : static_cast<std::uint32_t>(share * 255.0f + 0.5f);
}

namespace coverage_detail {

// Every edge pixel is worth its coverage.
struct AnyPixel {
  bool operator()(int, int) const { return true; }
};

// The pixels [x0, x1) of row y, given where they are covered whole,
// [whole0, whole1), and the coverage of any other one, share(x), asked
// only for the pixels wants(y, x) takes.
template <class Span, class Part, class Share, class Wants = AnyPixel>
void EmitRow(int y, int x0, int x1, int whole0, int whole1, Span& span, Part& part, const Share& share,
             const Wants& wants = {}) {
  auto edge = [&](int x) {
    if (!wants(y, x)) return;
    if (const std::uint32_t coverage = CoverageByte(share(static_cast<float>(x) + 0.5f)); coverage > 0)
      part(y, x, coverage);
  };
  if (whole0 >= whole1) whole0 = whole1 = x1;
  for (int x = x0; x < whole0; ++x) edge(x);
  if (whole0 < whole1) span(y, whole0, whole1);
  for (int x = whole1; x < x1; ++x) edge(x);
}

}  // namespace coverage_detail

// Cuts a screen triangle into what it covers of each pixel, top to bottom,
// inside [0, width) x [rowFrom, rowTo):
//   span(y, x0, x1)      pixels [x0, x1) of row y, covered whole
//   part(y, x, coverage) pixel x of row y, covered by coverage / 255 (1-255)
//
// A hard edge follows ForEachTriangleSpan's centre rule to the bit, so two
// triangles sharing a hard edge still part its pixels between them without a
// gap or a pixel in both, whichever of them has smooth edges elsewhere. That
// is what keeps a surface seamless: only the outline of a surface (where it
// meets the background or what lies behind) is smooth, and the lines inside
// it stay exact.
//
// A smooth edge covers each pixel it crosses by the part of the pixel
// square on its inner side: the area of a square cut by a straight line,
// from the centre's distance to it, so exact away from the edge's ends.
// Where two smooth edges cross one pixel (at a sharp corner) the pixel takes
// the product of both shares, a little more than its true part. Pixels reach
// at most a pixel and a half outside the triangle, never past its bounding
// box grown by one pixel.
//
// A crease is smooth on its outer side only: the pixels its centre rule
// gives the triangle are whole, those just outside are covered in part. It
// is for the edge between two faces of one surface that differ in shade,
// given to the face drawn first: the other face, its edge hard, then covers
// the rest of those outside pixels, so the line between them is smooth and
// no pixel is left short.
//
// wants(y, x) may pass over edge pixels before their coverage is worked
// out (those a nearer face already hides: about a third of a scene's).
template <class Span, class Part, class Wants = coverage_detail::AnyPixel>
void ForEachTriangleCoverage(const SDL_FPoint (&points)[3], EdgeMask smooth, int width, int rowFrom, int rowTo,
                             Span&& span, Part&& part, const Wants& wants = {}) {
  if ((smooth & kAnyEdgeKind) == 0) {
    ForEachTriangleSpan(points, width, rowFrom, rowTo, span);
    return;
  }
  constexpr float kFar = 1e7f;
  for (const SDL_FPoint& p : points) {
    if (!(p.x > -kFar && p.x < kFar && p.y > -kFar && p.y < kFar)) return;
  }
  // Sorted by height as ForEachTriangleSpan sorts them, keeping which
  // corner is which.
  int ia = 0, ib = 1, ic = 2;
  if (points[ib].y < points[ia].y) std::swap(ia, ib);
  if (points[ic].y < points[ib].y) std::swap(ib, ic);
  if (points[ib].y < points[ia].y) std::swap(ia, ib);
  const SDL_FPoint a = points[ia], b = points[ib], c = points[ic];
  // Twice the signed area; no area, nothing to cover.
  const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (!(area != 0.0f) || !(c.y > a.y)) return;

  // How an edge from p to q covers. A hard edge covers whole what its
  // centre rule takes and reaches nowhere. A smooth edge covers a pixel by
  // the part of the pixel square on its inner side, which grows from 0 to 1
  // as the centre crosses a band as wide as the square seen along the
  // edge's normal: `ramp` is that band's share per pixel along x, and the
  // pixels reach `out` past the line outward and `in` inward; a crease
  // reaches outward only.
  enum class Kind : std::uint8_t { Hard, Smooth, Crease };
  struct Side {
    Kind kind;
    float ramp, out, in;
    // The part of the square past a line at u across the band (0-1): the
    // square seen along the normal is two even spreads added, as wide as
    // its sides project, so the part rises as a square over the band's
    // first `corner`, straight across its middle, and levels off as one
    // over its last (straight throughout for an upright or level edge).
    float corner, height, curve;
    float Area(float u) const {
      if (u <= 0.0f) return 0.0f;
      if (u >= 1.0f) return 1.0f;
      if (u < corner) return curve * u * u;
      if (u > 1.0f - corner) return 1.0f - curve * (1.0f - u) * (1.0f - u);
      return height * (u - 0.5f * corner);
    }
    // What it leaves of a pixel whose centre lies `d` inside its line
    // (negative outside), given whether the centre rule takes it.
    float Share(float d, bool taken) const {
      if (kind == Kind::Hard || (kind == Kind::Crease && taken)) return 1.0f;
      return Area(0.5f + d * ramp);
    }
  };
  auto side = [&](int ip, int iq) {
    const int edge = (ip + 1) % 3 == iq ? ip : iq;
    const Kind kind = (smooth & EdgeBit(edge)) ? Kind::Smooth : (smooth & CreaseBit(edge)) ? Kind::Crease : Kind::Hard;
    // A hard edge reaches nowhere and leaves every pixel it bounds whole.
    if (kind == Kind::Hard) return Side{kind, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float dx = std::fabs(points[iq].x - points[ip].x), dy = std::fabs(points[iq].y - points[ip].y);
    const float ramp = dy / (dx + dy);
    const float reach = dy > 0.0f ? 0.5f / ramp : 0.0f;
    const float corner = std::min(dx, dy) / (dx + dy);
    const float height = 1.0f / (1.0f - corner);
    return Side{kind,
                ramp,
                reach,
                kind == Kind::Smooth ? reach : 0.0f,
                corner,
                height,
                corner > 0.0f ? 0.5f * height / corner : 0.0f};
  };
  const Side longSide = side(ia, ic);
  const Side upperSide = side(ia, ib);
  const Side lowerSide = side(ib, ic);
  // A flat top or bottom edge that is smooth shades whole rows (a crease
  // only the rows outside).
  const bool smoothTop = a.y == b.y && upperSide.kind == Kind::Smooth;
  const bool smoothBottom = b.y == c.y && lowerSide.kind == Kind::Smooth;

  const float rowEnd = static_cast<float>(width) + 1.0f;
  auto pixelFrom = [&](float v) { return FirstCentreFrom(std::max(-1.0f, std::min(rowEnd, v))); };
  auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };

  // The triangle's own rows, those whose centre lies in [a.y, c.y): its
  // long edge and the short edge beside it bound each, evaluated exactly as
  // ForEachTriangleSpan does, widened by the reach of a smooth one.
  const float longSlope = (c.x - a.x) / (c.y - a.y);
  const float upperSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
  const float lowerSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
  const int ownFirst = FirstCentreFrom(std::max(a.y, -1.0f));
  const int ownEnd = FirstCentreFrom(std::clamp(c.y, -1.0f, static_cast<float>(rowTo) + 1.0f));
  for (int y = std::max(rowFrom, ownFirst); y < std::min(rowTo, ownEnd); ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    const float onLong = a.x + (centre - a.y) * longSlope;
    const bool upper = centre < b.y;
    const float onShort = upper ? a.x + (centre - a.y) * upperSlope : b.x + (centre - b.y) * lowerSlope;
    const Side& shortSide = upper ? upperSide : lowerSide;
    const bool longLeft = onLong <= onShort;
    const float left = longLeft ? onLong : onShort, right = longLeft ? onShort : onLong;
    const Side& l = longLeft ? longSide : shortSide;
    const Side& r = longLeft ? shortSide : longSide;
    float rowShare = 1.0f;
    if (smoothTop) rowShare *= clamp01(0.5f + (centre - a.y));
    if (smoothBottom) rowShare *= clamp01(0.5f + (c.y - centre));
    if (l.kind == Kind::Hard && r.kind == Kind::Hard && rowShare >= 1.0f) {
      // Both sides hard here: the row is ForEachTriangleSpan's.
      const int lo = std::max(pixelFrom(left), 0), hi = std::min(pixelFrom(right), width);
      if (lo < hi) span(y, lo, hi);
      continue;
    }
    const int x0 = std::max(pixelFrom(left - l.out), 0);
    const int x1 = std::min(pixelFrom(right + r.out), width);
    if (x0 >= x1) continue;
    if (rowShare >= 1.0f) {
      const int whole0 = std::clamp(pixelFrom(left + l.in), x0, x1);
      const int whole1 = std::clamp(pixelFrom(right - r.in), whole0, x1);
      if (whole0 < whole1) {
        // Left of the whole pixels the right side leaves all, and right of
        // them the left side does: each edge pixel asks one side only.
        coverage_detail::EmitRow(
            y, x0, whole0, whole0, whole0, span, part, [&](float x) { return l.Share(x - left, x >= left); }, wants);
        span(y, whole0, whole1);
        coverage_detail::EmitRow(
            y, whole1, x1, x1, x1, span, part, [&](float x) { return r.Share(right - x, x < right); }, wants);
        continue;
      }
    }
    coverage_detail::EmitRow(
        y, x0, x1, x1, x1, span, part,
        [&](float x) { return rowShare * l.Share(x - left, x >= left) * r.Share(right - x, x < right); }, wants);
  }

  // The rows just above and below, where only smooth edges and creases
  // reach: every edge bounds them as a half-plane, hard ones by their centre
  // rule.
  struct Edge {
    float upperX, upperY, slope;
    Side side;
    bool horizontal;
    bool bounds;     // inside lies toward +x, or below for a horizontal edge
    float x = 0.0f;  // where it crosses the row's centre line
  };
  const bool clockwise = area > 0.0f;
  auto edgeOf = [&](int ip, int iq) {
    const SDL_FPoint& p = points[ip];
    const SDL_FPoint& q = points[iq];
    const SDL_FPoint& top = p.y <= q.y ? p : q;
    const SDL_FPoint& bottom = p.y <= q.y ? q : p;
    const bool horizontal = q.y == p.y;
    // The side worked out above for the same two corners: the one that
    // leaves out the third.
    const int third = 3 - ip - iq;
    Side s = third == ib ? longSide : third == ic ? upperSide : lowerSide;
    // A level edge covers by the height above it instead.
    if (horizontal) s.ramp = 1.0f;
    // Inside is where (q - p) x (point - p) has the area's sign.
    const bool bounds = horizontal ? (q.x > p.x) == clockwise : (q.y < p.y) == clockwise;
    return Edge{top.x, top.y, horizontal ? 0.0f : (bottom.x - top.x) / (bottom.y - top.y), s, horizontal, bounds};
  };
  const int spillFirst = std::max({rowFrom, 0, FirstCentreFrom(std::max(a.y - 1.0f, -1.0f))});
  const int spillEnd =
      std::min(rowTo, FirstCentreFrom(std::clamp(c.y + 1.0f, -1.0f, static_cast<float>(rowTo) + 1.0f)));
  const int above = std::min(rowTo, ownFirst), below = std::max(rowFrom, ownEnd);
  if (spillFirst >= above && below >= spillEnd) return;  // none among the rows asked for
  Edge edges[3] = {edgeOf(0, 1), edgeOf(1, 2), edgeOf(2, 0)};
  const float left = std::min({a.x, b.x, c.x}) - 1.0f, right = std::max({a.x, b.x, c.x}) + 1.0f;
  auto spillRow = [&](int y) {
    const float centre = static_cast<float>(y) + 0.5f;
    float lo = left, hi = right, fullLo = left, fullHi = right, rowShare = 1.0f;
    for (Edge& e : edges) {
      if (e.horizontal) {
        // A centre on the line is inside a top edge only.
        const float inside = e.bounds ? centre - e.upperY : e.upperY - centre;
        const bool taken = inside > 0.0f || (inside == 0.0f && e.bounds);
        if (e.side.kind == Kind::Hard && !taken) return;
        rowShare *= e.side.Share(inside, taken);
        continue;
      }
      e.x = e.upperX + (centre - e.upperY) * e.slope;
      if (e.bounds) {
        lo = std::max(lo, e.x - e.side.out);
        fullLo = std::max(fullLo, e.x + e.side.in);
      } else {
        hi = std::min(hi, e.x + e.side.out);
        fullHi = std::min(fullHi, e.x - e.side.in);
      }
    }
    if (!(rowShare > 0.0f)) return;
    const int x0 = std::max(pixelFrom(lo), 0);
    const int x1 = std::min(pixelFrom(hi), width);
    if (x0 >= x1) return;
    int whole0 = x1, whole1 = x1;
    if (rowShare >= 1.0f) {
      whole0 = std::clamp(pixelFrom(fullLo), x0, x1);
      whole1 = std::clamp(pixelFrom(fullHi), whole0, x1);
    }
    coverage_detail::EmitRow(
        y, x0, x1, whole0, whole1, span, part,
        [&](float x) {
          float share = rowShare;
          for (const Edge& e : edges) {
            if (!e.horizontal) share *= e.side.Share(e.bounds ? x - e.x : e.x - x, e.bounds ? x >= e.x : x < e.x);
          }
          return share;
        },
        wants);
  };
  for (int y = spillFirst; y < above; ++y) spillRow(y);
  for (int y = below; y < spillEnd; ++y) spillRow(y);
}

// An axis-aligned rectangle [left, right) x [top, bottom) in pixels, cut the
// same way: inner pixels whole, border pixels by the part of them inside.
template <class Span, class Part>
void ForEachRectCoverage(float left, float top, float right, float bottom, int width, int height, Span&& span,
                         Part&& part) {
  // Cut to the area first: what lies beyond it only costs, and huge or
  // non-finite values would overflow the conversions below.
  left = std::max(left, 0.0f);
  top = std::max(top, 0.0f);
  right = std::min(right, static_cast<float>(width));
  bottom = std::min(bottom, static_cast<float>(height));
  if (!(left < right && top < bottom)) return;
  const int x0 = static_cast<int>(left), x1 = static_cast<int>(std::ceil(right));
  const int y0 = static_cast<int>(top), y1 = static_cast<int>(std::ceil(bottom));
  // The columns covered whole.
  const int whole0 = static_cast<int>(std::ceil(left)), whole1 = static_cast<int>(right);
  for (int y = y0; y < y1; ++y) {
    const float rowShare = std::min(bottom, static_cast<float>(y) + 1.0f) - std::max(top, static_cast<float>(y));
    coverage_detail::EmitRow(
        y, x0, x1, rowShare >= 1.0f ? whole0 : x1, rowShare >= 1.0f ? whole1 : x1, span, part,
        [&](float centre) { return rowShare * (std::min(right, centre + 0.5f) - std::max(left, centre - 0.5f)); });
  }
}

}  // namespace platform
