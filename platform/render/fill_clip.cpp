#include "platform/render/fill_clip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/mathf.h"

namespace platform {

namespace {

using engine::Vec2;

// A convex polygon with room for a triangle cut by up to five lines.
struct Polygon {
  std::array<Vec2, 8> points;
  int count = 0;
};

// Keeps the side of the line through `origin` where Dot(p - origin, normal) >= 0.
Polygon Cut(const Polygon& in, Vec2 origin, Vec2 normal) {
  Polygon out;
  auto side = [&](Vec2 p) { return (p.x - origin.x) * normal.x + (p.y - origin.y) * normal.y; };
  for (int i = 0; i < in.count; ++i) {
    const Vec2 a = in.points[i];
    const Vec2 b = in.points[(i + 1) % in.count];
    const float sa = side(a);
    const float sb = side(b);
    if (sa >= 0.0f && out.count < static_cast<int>(out.points.size())) out.points[out.count++] = a;
    if ((sa >= 0.0f) != (sb >= 0.0f) && out.count < static_cast<int>(out.points.size())) {
      // From the lower end point (by x, then y), so a triangle that shares
      // the edge and walks it the other way, or keeps the other side of the
      // line, cuts it at the very same point.
      const bool aFirst = a.x < b.x || (a.x == b.x && a.y < b.y);
      const Vec2 p = aFirst ? a : b, q = aFirst ? b : a;
      const float sp = aFirst ? sa : sb, sq = aFirst ? sb : sa;
      out.points[out.count++] = p + (q - p) * (sp / (sp - sq));
    }
  }
  return out;
}

struct HalfPlane {
  Vec2 origin;
  Vec2 normal;
};

void Emit(std::span<const UnitTriangle> shape, std::span<const HalfPlane> planes, std::vector<UnitTriangle>& out) {
  for (const UnitTriangle& t : shape) {
    Polygon poly;
    poly.count = 3;
    for (int i = 0; i < 3; ++i) poly.points[i] = t.points[i];
    for (const HalfPlane& plane : planes) {
      poly = Cut(poly, plane.origin, plane.normal);
      if (poly.count < 3) break;
    }
    for (int i = 1; i + 1 < poly.count; ++i) {
      const Vec2 a = poly.points[i] - poly.points[0];
      const Vec2 b = poly.points[i + 1] - poly.points[0];
      // Cuts through a vertex leave slivers of no area; they draw nothing.
      if (std::fabs(a.x * b.y - a.y * b.x) < 1e-9f) continue;
      out.push_back({{poly.points[0], poly.points[i], poly.points[i + 1]}, t.color});
    }
  }
}

// The direction a radial fill starts from: 0 bottom, 1 right, 2 top, 3 left.
float OriginAngle(int origin) {
  constexpr float kQuarter = 0.5f * engine::mathf::kPi;
  switch (origin) {
    case 1: return 0.0f;
    case 2: return kQuarter;
    case 3: return 2.0f * kQuarter;
    default: return -kQuarter;
  }
}

}  // namespace

FillClip::Fill FillClip::Of(const engine::Image& image) {
  if (image.type() != engine::ImageType::Filled) return {};
  return {image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount()};
}

engine::Rect FillClip::KeptRectangle(const Fill& fill) {
  const float a = engine::mathf::Clamp01(fill.amount);
  switch (fill.method) {
    case engine::FillMethod::Horizontal:
      return fill.origin == 1 ? engine::Rect{1.0f - a, 0.0f, a, 1.0f} : engine::Rect{0.0f, 0.0f, a, 1.0f};
    case engine::FillMethod::Vertical:
      return fill.origin == 1 ? engine::Rect{0.0f, 1.0f - a, 1.0f, a} : engine::Rect{0.0f, 0.0f, 1.0f, a};
    case engine::FillMethod::Radial360: break;
  }
  return {0.0f, 0.0f, 1.0f, 1.0f};
}

void FillClip::Strip(std::span<const UnitTriangle> shape, Vec2 normal, float lo, float hi,
                     std::vector<UnitTriangle>& out) {
  if (hi <= lo) return;
  const float length2 = normal.x * normal.x + normal.y * normal.y;
  if (length2 <= 0.0f) return;
  // The planes' origins on the line through (0, 0) along the normal.
  const Vec2 toLo = normal * (lo / length2);
  const Vec2 toHi = normal * (hi / length2);
  const HalfPlane planes[] = {{toLo, normal}, {toHi, normal * -1.0f}};
  Emit(shape, planes, out);
}

void FillClip::Apply(std::span<const UnitTriangle> shape, const Fill& fill, std::vector<UnitTriangle>& out) {
  const float amount = engine::mathf::Clamp01(fill.amount);
  if (amount <= 0.0f) return;
  if (amount >= 1.0f) {
    out.insert(out.end(), shape.begin(), shape.end());
    return;
  }
  if (fill.method != engine::FillMethod::Radial360) {
    const engine::Rect kept = KeptRectangle(fill);
    const HalfPlane planes[] = {
        {{kept.x, 0}, {1, 0}}, {{kept.xMax(), 0}, {-1, 0}}, {{0, kept.y}, {0, 1}}, {{0, kept.yMax()}, {0, -1}}};
    Emit(shape, planes, out);
    return;
  }
  // The sweep as a counter-clockwise interval of angles, cut into pieces of at
  // most a quarter turn: each piece is a convex wedge, two half-planes through
  // the centre, while the whole sweep may not be convex.
  const float sweep = amount * 2.0f * engine::mathf::kPi;
  const float start = OriginAngle(fill.origin);
  const float from = fill.clockwise ? start - sweep : start;
  const int pieces = static_cast<int>(std::ceil(sweep / (0.5f * engine::mathf::kPi) - 1e-4f));
  const Vec2 centre{0.5f, 0.5f};
  for (int i = 0; i < pieces; ++i) {
    const float a0 = from + sweep * static_cast<float>(i) / static_cast<float>(pieces);
    const float a1 = from + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces);
    // Left of the ray at a0 and right of the ray at a1 (normals turned inward).
    const HalfPlane wedge[] = {{centre, {-std::sin(a0), std::cos(a0)}}, {centre, {std::sin(a1), -std::cos(a1)}}};
    Emit(shape, wedge, out);
  }
}

}  // namespace platform
