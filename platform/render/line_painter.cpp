#include "platform/render/line_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/line_renderer.h"
#include "platform/render/camera_view.h"
#include "platform/render/guard_band.h"
#include "platform/render/pixel_coverage.h"
#include "platform/render/sdl_color.h"
#include "platform/render/triangle_list.h"

namespace platform {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kMinHalfWidth = 0.75f;
// Screen distance under which consecutive points merge.
constexpr float kMinStep = 3.0f;
// How far a joint's corner may reach out along a sharp bend, in half widths.
constexpr float kMiterLimit = 2.0f;
// Points a run has room for from the start: more than a game's lines have.
constexpr std::size_t kRunRoom = 1024;
// More dashes than this on one line are made longer (and their gaps with
// them) to fit: a line's cost stays bounded whatever its lengths say.
constexpr std::size_t kMaxDashes = 2048;

Vec2 Normal(Vec2 from, Vec2 to) {
  const Vec2 d = (to - from) / (to - from).Length();
  return {-d.y, d.x};
}

}  // namespace

void SplitIntoDashes(std::span<const Vec3> points, float dash, float gap, std::vector<Vec3>& dashPoints,
                     std::vector<std::size_t>& dashStarts) {
  dashPoints.clear();
  dashStarts.clear();
  float length = 0.0f;
  for (std::size_t k = 1; k < points.size(); ++k) length += (points[k] - points[k - 1]).Length();
  if (!(dash > 0.0f && gap > 0.0f) || !std::isfinite(length)) return;
  if (const float count = length / (dash + gap); count > static_cast<float>(kMaxDashes)) {
    dash *= count / static_cast<float>(kMaxDashes);
    gap *= count / static_cast<float>(kMaxDashes);
  }
  // `phase` runs along one period: [0, dash) draws, [dash, dash + gap) does not.
  float phase = 0.0f;
  bool drawing = true;
  dashStarts.push_back(0);
  dashPoints.push_back(points.front());
  for (std::size_t k = 1; k < points.size(); ++k) {
    Vec3 from = points[k - 1];
    const Vec3 to = points[k];
    float left = (to - from).Length();
    while (left > 0.0f) {
      const float edge = drawing ? dash - phase : dash + gap - phase;
      if (edge > left) {
        phase += left;
        if (drawing) dashPoints.push_back(to);
        break;
      }
      from = engine::LerpUnclamped(from, to, edge / left);
      left -= edge;
      if (drawing) {
        dashPoints.push_back(from);
        phase = dash;
      } else {
        dashStarts.push_back(dashPoints.size());
        dashPoints.push_back(from);
        phase = 0.0f;
      }
      drawing = !drawing;
    }
  }
}

void LinePainter::Add(std::span<engine::LineRenderer* const> lines, const CameraView& view, TriangleList& out) {
  for (const engine::LineRenderer* line : lines) {
    const std::span<const Vec3> points = line->positions();
    if (points.size() < 2) continue;
    const SDL_Color color = ToSdlColor(line->color());
    if (color.a == 0) continue;
    if (!line->dashed()) {
      AddPolyline(points, line->width(), color, view, out);
      continue;
    }
    // Room for the most dashes up front, as for a run: a growing curve
    // allocates nothing in a steady scene.
    if (dashPoints_.capacity() < points.size() + 2 * kMaxDashes + 2) {
      dashPoints_.reserve(points.size() + 2 * kMaxDashes + 2);
      dashStarts_.reserve(kMaxDashes + 2);
    }
    SplitIntoDashes(points, line->dashLength(), line->gapLength(), dashPoints_, dashStarts_);
    for (std::size_t d = 0; d < dashStarts_.size(); ++d) {
      const std::size_t end = d + 1 < dashStarts_.size() ? dashStarts_[d + 1] : dashPoints_.size();
      AddPolyline(std::span<const Vec3>(dashPoints_).subspan(dashStarts_[d], end - dashStarts_[d]), line->width(),
                  color, view, out);
    }
  }
}

void LinePainter::AddPolyline(std::span<const Vec3> points, float width, SDL_Color color, const CameraView& view,
                              TriangleList& out) {
  if (points.size() < 2) return;
  const float nearZ = view.nearClip();
  const float halfWorldWidth = 0.5f * std::max(width, 0.0f);
  auto point = [&](const Vec3& v) -> Point {
    return {view.Project(v), std::max(kMinHalfWidth, halfWorldWidth * view.PixelsPerUnit(v.z))};
  };

  // A run holds at most every point of its line: room for that up front,
  // so a line that grows from frame to frame (the aiming curve) allocates
  // nothing in a steady scene.
  if (run_.capacity() < points.size()) run_.reserve(std::max(points.size(), kRunRoom));
  run_.clear();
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
    // A part behind the camera breaks the line: what comes back in front
    // of it starts a new run.
    if (a.z < nearZ) a = engine::LerpUnclamped(b, a, (nearZ - b.z) / (a.z - b.z));
    if (b.z < nearZ) b = engine::LerpUnclamped(a, b, (nearZ - a.z) / (b.z - a.z));
    if (run_.empty()) run_.push_back(point(a));
    const Point next = point(b);
    if (!last && end.z >= nearZ && start.z >= nearZ && (next.at - run_.back().at).Length() < kMinStep) continue;
    run_.push_back(next);
    if (end.z < nearZ) AddStrip(color, view, out);
    start = end;
  }
  AddStrip(color, view, out);
}

void LinePainter::AddStrip(SDL_Color color, const CameraView& view, TriangleList& out) {
  // Points on top of each other make no direction.
  const auto close = [](const Point& a, const Point& b) { return (b.at - a.at).Length() < 1e-3f; };
  run_.erase(std::unique(run_.begin(), run_.end(), close), run_.end());
  const int n = static_cast<int>(run_.size());
  if (n < 2) {
    run_.clear();
    return;
  }
  // Each point's offset to the strip's left side: along the normal at the
  // ends, along the bisector of the two normals at a joint, long enough that
  // both segments keep their width (up to the mitre limit).
  auto offset = [&](int i) {
    const Vec2 before = i > 0 ? Normal(run_[i - 1].at, run_[i].at) : Normal(run_[i].at, run_[i + 1].at);
    const Vec2 after = i + 1 < n ? Normal(run_[i].at, run_[i + 1].at) : before;
    Vec2 bisector = before + after;
    const float length = bisector.Length();
    if (length < 1e-3f) return after * run_[i].halfWidth;  // it turns straight back
    bisector = bisector / length;
    const float stretch = 1.0f / std::max(bisector.x * after.x + bisector.y * after.y, 1.0f / kMiterLimit);
    return bisector * (run_[i].halfWidth * stretch);
  };
  // The two ends reach half a half-width past their points, as a round cap
  // would on average.
  Vec2 first = run_[0].at, lastPoint = run_[n - 1].at;
  first = first - (run_[1].at - first) / (run_[1].at - first).Length() * (0.5f * run_[0].halfWidth);
  lastPoint =
      lastPoint + (lastPoint - run_[n - 2].at) / (lastPoint - run_[n - 2].at).Length() * (0.5f * run_[n - 1].halfWidth);

  const GuardBand band{static_cast<float>(view.width()), static_cast<float>(view.height())};
  Vec2 from = first, fromSide = offset(0);
  for (int i = 1; i < n; ++i) {
    const Vec2 to = i + 1 == n ? lastPoint : run_[i].at;
    const Vec2 toSide = offset(i);
    // Left side, end, right side, start: the sides smooth, and the ends
    // where the strip ends; the joints are shared with the next segment.
    Vec2 quad[12] = {from + fromSide, to + toSide, to - toSide, from - fromSide};
    PolygonEdges edges = SmoothPolygonEdge(0) | SmoothPolygonEdge(2) | (i + 1 == n ? SmoothPolygonEdge(1) : 0) |
                         (i == 1 ? SmoothPolygonEdge(3) : 0);
    float minX = quad[0].x, maxX = quad[0].x, minY = quad[0].y, maxY = quad[0].y;
    for (int k = 1; k < 4; ++k) {
      minX = std::min(minX, quad[k].x);
      maxX = std::max(maxX, quad[k].x);
      minY = std::min(minY, quad[k].y);
      maxY = std::max(maxY, quad[k].y);
    }
    const int kept = band.Contains(minX, minY, maxX, maxY) ? 4 : band.Clip(quad, 4, edges);
    out.AddPolygon(quad, kept, edges, color);
    from = to;
    fromSide = toSide;
  }
  run_.clear();
}

}  // namespace platform
