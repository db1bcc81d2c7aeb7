#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/script_component.h"

// The aiming curve: a quadratic Bezier from pointStart to pointEnd (the aim
// point), its control point raised by pointMiddleY, sampled every
// 1 / vertexCount of the way with t accumulated in single precision (12 steps
// give 13 points, 1000 give 1001). Drawing again with the same ends and
// settings, onto a line nobody has changed since, keeps the points as they are.
class CurveLine : public engine::ScriptComponent {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> pointStart;
  engine::Ref<engine::Transform> pointEnd;
  float vertexCount = 12.0f;
  float pointMiddleY = 10.0f;
  engine::Ref<engine::SceneObject> landingMark;

  void DrawCurveLine();
  void ResetLine();
  engine::LineRenderer* GetLineRenderer() const { return lineRenderer.get(); }
  [[nodiscard]] std::optional<std::vector<engine::Vec3>> GetPointLine() const;

 private:
  // What the points on the line were sampled from.
  struct Drawn {
    engine::Vec3 start;
    engine::Vec3 end;
    float vertexCount = 0.0f;
    float middleY = 0.0f;
    const engine::LineRenderer* line = nullptr;
    std::uint64_t revision = 0;  // the line's, after the points were set
  };
  bool StillDrawn(const engine::LineRenderer& line, const engine::Vec3& start, const engine::Vec3& end) const;

  // Sampled into, then swapped with the line's points: the two buffers are
  // reused every frame of aiming, so drawing neither allocates nor copies.
  std::vector<engine::Vec3> _points;
  std::vector<float> _steps;  // the curve's t of each point
  void ShowLandingMark(bool shown);
  bool _warnedVertexCount = false;
  std::optional<Drawn> _drawn;
};

// The throw path shared by every thrower: 101 waypoints, waypoint k = line point
// 10k while it exists (the rest stay at the origin); the slot (already off the
// hand) is put on waypoint 0 and flown through them in 1 s along a Catmull-Rom
// path (resolution 10, linear, no orientation). No force or gravity acts.
void ThrowAlongCurve(const CurveLine& curve, engine::Transform& slot);
std::array<engine::Vec3, 101> ThrowWaypoints(const engine::LineRenderer& line);
