// What the smooth-edge rasterizer says each pixel is covered by, against the
// exact area of the shape inside the pixel; and the rule that keeps surfaces
// whole: triangles that share a hard edge cover each pixel once between them,
// whatever their other edges are.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/pixel_coverage.h"

namespace platform {
namespace {

constexpr int kSide = 64;

// Coverage of every pixel of a kSide x kSide area, in 255ths, added up over
// whatever is drawn into it.
struct Coverage {
  std::vector<int> cells = std::vector<int>(kSide * kSide, 0);
  int& At(int x, int y) { return cells[static_cast<std::size_t>(y * kSide + x)]; }

  void Add(const SDL_FPoint (&points)[3], EdgeMask edges) {
    ForEachTriangleCoverage(
        points, edges, kSide, 0, kSide,
        [&](int y, int x0, int x1) {
          for (int x = x0; x < x1; ++x) At(x, y) += 255;
        },
        [&](int y, int x, std::uint32_t c) { At(x, y) += static_cast<int>(c); });
  }
};

// The exact area of a convex polygon inside pixel (x, y): the polygon cut by
// the pixel's four sides.
double AreaInPixel(std::vector<SDL_FPoint> poly, int x, int y) {
  auto cut = [&](auto inside, auto cross) {
    std::vector<SDL_FPoint> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const SDL_FPoint a = poly[i], b = poly[(i + 1) % poly.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    poly = out;
  };
  auto at = [](SDL_FPoint a, SDL_FPoint b, double t) {
    return SDL_FPoint{static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t)};
  };
  const double x0 = x, x1 = x + 1, y0 = y, y1 = y + 1;
  cut([&](SDL_FPoint p) { return p.x >= x0; },
      [&](SDL_FPoint a, SDL_FPoint b) { return at(a, b, (x0 - a.x) / (b.x - a.x)); });
  cut([&](SDL_FPoint p) { return p.x <= x1; },
      [&](SDL_FPoint a, SDL_FPoint b) { return at(a, b, (x1 - a.x) / (b.x - a.x)); });
  cut([&](SDL_FPoint p) { return p.y >= y0; },
      [&](SDL_FPoint a, SDL_FPoint b) { return at(a, b, (y0 - a.y) / (b.y - a.y)); });
  cut([&](SDL_FPoint p) { return p.y <= y1; },
      [&](SDL_FPoint a, SDL_FPoint b) { return at(a, b, (y1 - a.y) / (b.y - a.y)); });
  double area = 0.0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const SDL_FPoint a = poly[i], b = poly[(i + 1) % poly.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::fabs(area) / 2.0;
}

// From a point to the line through a and b.
float Distance(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

TEST(RenderCoverage, SmoothEdgesCoverEachPixelByTheShapesAreaInIt) {
  // Away from its corners a straight edge covers each pixel as exactly as
  // the coverage byte can say; at a sharp corner, where two edges cross one
  // pixel, the product of their shares overestimates a little.
  struct Case {
    std::string name;
    SDL_FPoint points[3];
  };
  const Case cases[] = {
      {"upright right triangle", {{8.3f, 6.6f}, {50.7f, 6.6f}, {8.3f, 55.2f}}},
      {"leaning, all slopes", {{5.2f, 12.9f}, {58.4f, 3.3f}, {31.7f, 60.1f}}},
      {"long and thin", {{2.5f, 10.2f}, {61.3f, 40.8f}, {3.9f, 14.6f}}},
      {"nearly flat", {{1.2f, 30.3f}, {62.6f, 31.1f}, {30.0f, 36.7f}}},
  };
  for (const Case& c : cases) {
    Coverage drawn;
    drawn.Add(c.points, kSmoothEdges);
    const std::vector<SDL_FPoint> poly(std::begin(c.points), std::end(c.points));
    double sum = 0.0, worst = 0.0, area = 0.0, covered = 0.0;
    int edgePixels = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const double exact = AreaInPixel(poly, x, y);
        const double got = drawn.At(x, y) / 255.0;
        area += exact;
        covered += got;
        if (exact > 0.0 && exact < 1.0) {
          ++edgePixels;
          sum += std::fabs(got - exact);
          worst = std::max(worst, std::fabs(got - exact));
        } else {
          // Inside whole, or well outside: exact but for the corners' reach.
          EXPECT_NEAR(got, exact, 0.5) << c.name << " at " << x << ", " << y;
        }
      }
    }
    EXPECT_NEAR(covered, area, 0.01 * area + 1.0) << c.name;
    EXPECT_LT(sum / edgePixels, 0.015) << c.name;
    EXPECT_LT(worst, 0.3) << c.name;
  }
}

TEST(RenderCoverage, RectanglesCoverTheirBorderPixelsByTheirShare) {
  Coverage drawn;
  ForEachRectCoverage(
      10.25f, 4.5f, 30.75f, 20.0f, kSide, kSide,
      [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x) drawn.At(x, y) += 255;
      },
      [&](int y, int x, std::uint32_t c) { drawn.At(x, y) += static_cast<int>(c); });
  const std::vector<SDL_FPoint> rect{{10.25f, 4.5f}, {30.75f, 4.5f}, {30.75f, 20.0f}, {10.25f, 20.0f}};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x)
      EXPECT_NEAR(drawn.At(x, y), 255.0 * AreaInPixel(rect, x, y), 0.51) << x << ", " << y;
  }
  // Nothing outside the area, and nothing at all for a rectangle of no size.
  Coverage none;
  for (const float w : {0.0f, -3.0f, std::nanf("")})
    ForEachRectCoverage(
        5.0f, 5.0f, 5.0f + w, 9.0f, kSide, kSide, [&](int, int, int) { ADD_FAILURE(); },
        [&](int, int, std::uint32_t) { ADD_FAILURE(); });
  ForEachRectCoverage(
      -50.0f, -50.0f, 1e9f, 1e9f, kSide, kSide,
      [&](int y, int x0, int x1) { EXPECT_TRUE(x0 == 0 && x1 == kSide && y >= 0 && y < kSide); },
      [&](int, int, std::uint32_t) { ADD_FAILURE(); });
}

// Two triangles on either side of one hard edge, each with its other edges
// smooth, hard or creased, in every combination: along the shared edge each
// pixel is covered exactly once, as two hard triangles would cover it.
TEST(RenderCoverage, AHardEdgeSharedByTwoTrianglesPartsItsPixelsExactly) {
  struct Edge {
    SDL_FPoint from, to;
  };
  const Edge shared[] = {
      {{20.3f, 3.7f}, {41.9f, 59.2f}},   // steep
      {{3.1f, 30.4f}, {60.7f, 33.2f}},   // nearly flat
      {{10.5f, 10.5f}, {50.5f, 50.5f}},  // through pixel centres
      {{32.0f, 2.0f}, {32.0f, 62.0f}},   // upright, on a pixel border
  };
  const EdgeMask kinds[] = {kHardEdges, kSmoothEdges, static_cast<EdgeMask>(CreaseBit(1) | CreaseBit(2)),
                            static_cast<EdgeMask>(EdgeBit(1) | CreaseBit(2))};
  for (const Edge& e : shared) {
    // The far corners on either side of the edge.
    const float nx = e.to.y - e.from.y, ny = -(e.to.x - e.from.x);
    const float scale = 18.0f / std::sqrt(nx * nx + ny * ny);
    const SDL_FPoint mid{(e.from.x + e.to.x) / 2, (e.from.y + e.to.y) / 2};
    const SDL_FPoint left{mid.x + nx * scale, mid.y + ny * scale}, right{mid.x - nx * scale, mid.y - ny * scale};
    for (EdgeMask a : kinds) {
      for (EdgeMask b : kinds) {
        Coverage both, hard;
        // Edge 0 (from -> to, or to -> from) is the shared one: kept hard.
        both.Add({e.from, e.to, left}, static_cast<EdgeMask>(a & ~(EdgeBit(0) | CreaseBit(0))));
        both.Add({e.to, e.from, right}, static_cast<EdgeMask>(b & ~(EdgeBit(0) | CreaseBit(0))));
        hard.Add({e.from, e.to, left}, kHardEdges);
        hard.Add({e.to, e.from, right}, kHardEdges);
        for (int y = 0; y < kSide; ++y) {
          for (int x = 0; x < kSide; ++x) {
            // Pixels the two hard triangles cover once, two pixels or more
            // from the outer edges, where the triangles' own outlines reach.
            if (hard.At(x, y) != 255) continue;
            const SDL_FPoint centre{x + 0.5f, y + 0.5f};
            const SDL_FPoint outline[] = {e.from, left, e.to, right};
            bool nearOutline = false;
            for (int k = 0; k < 4; ++k)
              nearOutline = nearOutline || Distance(centre, outline[k], outline[(k + 1) % 4]) < 2.0f;
            if (nearOutline) continue;
            ASSERT_EQ(both.At(x, y), 255) << "edge at " << e.from.x << ", " << e.from.y << " kinds " << int{a} << "/"
                                          << int{b} << " pixel " << x << ", " << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform
