#include "game/actors/curve_line.h"

#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/math/quadratic_curve.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace {

constexpr std::size_t kWaypointStride = 10;
constexpr float kThrowSeconds = 1.0f;
constexpr int kPathResolution = 10;
// Past this a line would take seconds to sample each frame; no aim needs it.
constexpr float kMaxVertexCount = 100000.0f;
// Just above the ground the curve ends on, so the mark is never hidden in it.
constexpr float kLandingMarkLift = 0.03f;

}  // namespace

void CurveLine::DrawCurveLine() {
  engine::LineRenderer* line = lineRenderer.get();
  const engine::Transform* start = pointStart.get();
  const engine::Transform* end = pointEnd.get();
  if (!line || !start || !end) return;
  if (!(vertexCount > 0.0f && vertexCount <= kMaxVertexCount)) {
    // The step loop would never end (or take far too long): draw nothing.
    if (!_warnedVertexCount) {
      engine::log::Error(engine::Str("CurveLine '", sceneObject().name(), "': vertexCount ", vertexCount,
                                     " is outside (0, ", kMaxVertexCount, "]; no curve is drawn"));
      _warnedVertexCount = true;
    }
    line->SetPositions({});
    ShowLandingMark(false);
    return;
  }
  const engine::Vec3 p0 = start->position();
  const engine::Vec3 p2 = end->position();
  if (StillDrawn(*line, p0, p2)) {
    ShowLandingMark(line->positionCount() > 0);
    return;
  }
  // The control point's height depends on the start and pointMiddleY only.
  const engine::Vec3 p1{(p0.x + p2.x) / 2.0f, (p0.y + pointMiddleY) / 2.0f, (p0.z + p2.z) / 2.0f};
  // t accumulates in single precision on purpose: the number of points is
  // whatever that arithmetic gives (12 steps: 13 points, 10 steps: 10). The
  // steps are taken first, so the points can be made several at a time.
  _steps.clear();
  const float step = 1.0f / vertexCount;
  for (float t = 0.0f; t <= 1.0f; t += step) _steps.push_back(t);
  _points.resize(_steps.size());
  engine::SampleQuadratic(p0, p1, p2, _steps, _points);
  line->SwapPositions(_points);
  _drawn = Drawn{p0, p2, vertexCount, pointMiddleY, line, line->revision()};
  ShowLandingMark(line->positionCount() > 0);
}

bool CurveLine::StillDrawn(const engine::LineRenderer& line, const engine::Vec3& start, const engine::Vec3& end) const {
  // Compared bit for bit: equal inputs sample equal points, whatever their
  // values (a negative zero or a NaN included).
  auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  return _drawn && _drawn->line == &line && _drawn->revision == line.revision() && same(_drawn->start, start) &&
         same(_drawn->end, end) && same(_drawn->vertexCount, vertexCount) && same(_drawn->middleY, pointMiddleY);
}

void CurveLine::ResetLine() {
  if (engine::LineRenderer* line = lineRenderer.get()) line->SetPositions({});
  ShowLandingMark(false);
}

void CurveLine::ShowLandingMark(bool shown) {
  engine::SceneObject* mark = landingMark.get();
  if (!mark) return;
  if (shown) {
    const engine::Vec3 landing = lineRenderer->positions().back();
    mark->transform().SetPosition(landing + engine::Vec3{0.0f, kLandingMarkLift, 0.0f});
  }
  if (mark->activeSelf() != shown) mark->SetActive(shown);
}

std::optional<std::vector<engine::Vec3>> CurveLine::GetPointLine() const {
  const engine::LineRenderer* line = lineRenderer.get();
  if (!line || line->positionCount() == 0) return std::nullopt;
  const auto points = line->positions();
  return std::vector<engine::Vec3>(points.begin(), points.end());
}

std::array<engine::Vec3, 101> ThrowWaypoints(const engine::LineRenderer& line) {
  std::array<engine::Vec3, 101> waypoints{};
  const auto points = line.positions();
  for (std::size_t k = 0; k < waypoints.size() && k * kWaypointStride < points.size(); ++k) {
    waypoints[k] = points[k * kWaypointStride];
  }
  return waypoints;
}

void ThrowAlongCurve(const CurveLine& curve, engine::Transform& slot) {
  const engine::LineRenderer* line = curve.GetLineRenderer();
  if (!line) {
    engine::log::Error(engine::Str("CurveLine '", curve.sceneObject().name(), "' has no line renderer; '",
                                   slot.sceneObject().name(), "' is not thrown"));
    return;
  }
  const std::array<engine::Vec3, 101> waypoints = ThrowWaypoints(*line);
  slot.SetPosition(waypoints[0]);
  engine::Tweens::Of(slot.sceneObject().runtime())
      .Path(slot, waypoints, kThrowSeconds, kPathResolution)
      .SetEase(engine::Ease::Linear);
}
