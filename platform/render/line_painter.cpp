/*
 * Cuts each polyline into segments in view space, clips them at the near plane, projects them and
 * hands each to AddQuad, which emits two screen triangles. The half-width is computed separately
 * at each end, so a segment running away from the camera tapers. `start` carries the last accepted
 * point from one segment to the next.
 */
#include "platform/render/line_painter.h"

#include <algorithm>

#include "engine/render/line_renderer.h"
#include "platform/render/camera_view.h"
#include "platform/render/guard_band.h"
#include "platform/render/sdl_color.h"
#include "platform/render/triangle_list.h"

namespace platform {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kMinHalfWidth = 0.75f;
// Screen distance under which consecutive points merge.
constexpr float kMinStep = 3.0f;

void AddQuad(Vec2 a, float halfA, Vec2 b, float halfB, SDL_Color color, const GuardBand& band, TriangleList& out) {
  if (!band.Clip(a, b)) return;
  const Vec2 d = b - a;
  const float length = d.Length();
  // Guards the division below: a segment this short has no usable direction.
  if (length < 1e-3f) return;
  const Vec2 dir = d / length;
  const Vec2 normal{-dir.y, dir.x};
  // Each end reaches half a half-width past its point, so the quads of a bent
  // line overlap at the joints instead of leaving a notch.
  a -= dir * (0.5f * halfA);
  b += dir * (0.5f * halfB);
  out.Add(a + normal * halfA, b + normal * halfB, b - normal * halfB, color);
  out.Add(a + normal * halfA, b - normal * halfB, a - normal * halfA, color);
}

}  // namespace

void LinePainter::Add(std::span<engine::LineRenderer* const> lines, const CameraView& view, TriangleList& out) const {
  const GuardBand band{static_cast<float>(view.width()), static_cast<float>(view.height())};
  const float nearZ = view.nearClip();
  for (const engine::LineRenderer* line : lines) {
    const std::span<const Vec3> points = line->positions();
    if (points.size() < 2) continue;
    const SDL_Color color = ToSdlColor(line->color());
    if (color.a == 0) continue;
    // A negative width counts as zero, and such a line is still drawn at kMinHalfWidth.
    const float halfWorldWidth = 0.5f * std::max(line->width(), 0.0f);
    auto halfWidthAt = [&](const Vec3& v) { return std::max(kMinHalfWidth, halfWorldWidth * view.PixelsPerUnit(v.z)); };

    Vec3 start = view.ToView(points[0]);
    for (std::size_t k = 1; k < points.size(); ++k) {
      const Vec3 end = view.ToView(points[k]);
      const bool last = k + 1 == points.size();
      if (start.z < nearZ && end.z < nearZ) {
        start = end;
        continue;
      }
      Vec3 a = start;
      Vec3 b = end;
      // At most one of these two cuts applies, since segments wholly behind the plane are gone by
      // now; the z difference is therefore never zero. With nearZ 0.3, a.z -0.7 and b.z 1.3 the
      // factor is 1.0 / 2.0 = 0.5.
      if (a.z < nearZ) a = engine::LerpUnclamped(a, b, (nearZ - a.z) / (b.z - a.z));
      if (b.z < nearZ) b = engine::LerpUnclamped(a, b, (nearZ - a.z) / (b.z - a.z));
      const Vec2 sa = view.Project(a);
      const Vec2 sb = view.Project(b);
      // `start` stays put here, so short steps add up: points at 0, 2 and 4 pixels give one quad
      // from 0 to 4. The last point is exempt so the line reaches its end, and so are segments
      // that cross the near plane.
      if (!last && end.z >= nearZ && start.z >= nearZ && (sb - sa).Length() < kMinStep) continue;
      AddQuad(sa, halfWidthAt(a), sb, halfWidthAt(b), color, band, out);
      start = end;
    }
  }
}

}  // namespace platform
