#include "game/actors/curve_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

struct CurveLineTest : ::testing::Test {
  engine::Runtime rt;
  CurveLine* curve = nullptr;
  engine::Transform* start = nullptr;
  engine::Transform* end = nullptr;

  CurveLineTest() {
    engine::SceneObject& o = rt.CreateObject("curve");
    curve = &o.AddComponent<CurveLine>();
    curve->lineRenderer = &o.AddComponent<engine::LineRenderer>();
    start = &rt.CreateObject("start").transform();
    end = &rt.CreateObject("end").transform();
    curve->pointStart = start;
    curve->pointEnd = end;
    start->SetPosition({0.0f, 1.0f, -5.0f});
    end->SetPosition({2.0f, -1.0f, 6.0f});
  }
  std::size_t Count() const { return curve->GetLineRenderer()->positionCount(); }
};

// A quadratic curve from the start to the end point, its middle raised by
// pointMiddleY over the start's height only.
TEST_F(CurveLineTest, DrawsABezierFromStartToEnd) {
  curve->vertexCount = 2.0f;  // t = 0, 0.5, 1
  curve->pointMiddleY = 10.0f;
  curve->DrawCurveLine();
  ASSERT_EQ(Count(), 3u);
  const engine::LineRenderer& line = *curve->GetLineRenderer();
  EXPECT_EQ(line.GetPosition(0), start->position());
  // P1 = (1, (1 + 10) / 2, 0.5); B(0.5) = P0/4 + P1/2 + P2/4.
  const engine::Vec3 mid = line.GetPosition(1);
  EXPECT_FLOAT_EQ(mid.x, 0.0f / 4 + 1.0f / 2 + 2.0f / 4);
  EXPECT_FLOAT_EQ(mid.y, 1.0f / 4 + 5.5f / 2 - 1.0f / 4);
  EXPECT_FLOAT_EQ(mid.z, -5.0f / 4 + 0.5f / 2 + 6.0f / 4);
  EXPECT_EQ(line.GetPosition(2), end->position());

  curve->ResetLine();
  EXPECT_EQ(Count(), 0u);
  EXPECT_FALSE(curve->GetPointLine().has_value());
}

// The step is accumulated in single precision, so the count is whatever
// that arithmetic gives.
TEST_F(CurveLineTest, PointCountFollowsSinglePrecisionSteps) {
  for (const auto& [steps, points] : {std::pair{12.0f, 13u}, {1000.0f, 1001u}, {10.0f, 10u}, {1.0f, 2u}}) {
    curve->vertexCount = steps;
    curve->DrawCurveLine();
    EXPECT_EQ(Count(), points) << steps;
    EXPECT_EQ(curve->GetPointLine()->size(), points);
  }
}

// Aiming draws every frame; the points are sampled again only when what they
// come from changed: an end, a setting, or the line under another writer.
TEST_F(CurveLineTest, DrawingAgainResamplesOnlyWhatChanged) {
  const engine::LineRenderer& line = *curve->GetLineRenderer();
  curve->vertexCount = 4.0f;
  curve->DrawCurveLine();
  const std::uint64_t drawn = line.revision();
  curve->DrawCurveLine();
  EXPECT_EQ(line.revision(), drawn);

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"end moved",
       [&] {
         end->SetPosition({3.0f, -1.0f, 6.0f});
       }},
      {"start moved",
       [&] {
         start->SetPosition({0.0f, 2.0f, -5.0f});
       }},
      {"middle raised", [&] { curve->pointMiddleY = 12.0f; }},
      {"more points", [&] { curve->vertexCount = 8.0f; }},
      {"line overwritten", [&] { curve->GetLineRenderer()->SetPositions({}); }},
      {"line reset", [&] { curve->ResetLine(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    curve->DrawCurveLine();
    ASSERT_GT(Count(), 0u) << what;
    EXPECT_EQ(line.GetPosition(0), start->position()) << what;
    EXPECT_EQ(line.GetPosition(Count() - 1), end->position()) << what;
    EXPECT_EQ(Count(), static_cast<std::size_t>(curve->vertexCount) + 1) << what;
    const std::uint64_t redrawn = line.revision();
    curve->DrawCurveLine();
    EXPECT_EQ(line.revision(), redrawn) << what;
  }
}

TEST_F(CurveLineTest, ImpossibleVertexCountDrawsNothing) {
  engine::CaptureSink log;
  for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    curve->vertexCount = 12.0f;
    curve->DrawCurveLine();
    curve->vertexCount = bad;
    curve->DrawCurveLine();
    EXPECT_EQ(Count(), 0u) << bad;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "vertexCount"), 1);  // once per curve
}

// The throw path takes every tenth point into 101 waypoints; those past the
// line's end stay at the origin.
TEST_F(CurveLineTest, ThrowWaypointsSampleEveryTenthPoint) {
  curve->vertexCount = 12.0f;
  curve->DrawCurveLine();
  const auto shortPath = ThrowWaypoints(*curve->GetLineRenderer());
  EXPECT_EQ(shortPath[0], curve->GetLineRenderer()->GetPosition(0));
  EXPECT_EQ(shortPath[1], curve->GetLineRenderer()->GetPosition(10));
  for (std::size_t k = 2; k < shortPath.size(); ++k) EXPECT_EQ(shortPath[k], engine::Vec3{}) << k;

  curve->vertexCount = 1000.0f;
  curve->DrawCurveLine();
  const auto path = ThrowWaypoints(*curve->GetLineRenderer());
  for (std::size_t k = 0; k < path.size(); ++k) EXPECT_EQ(path[k], curve->GetLineRenderer()->GetPosition(10 * k)) << k;
  EXPECT_NEAR(Distance(path[100], end->position()), 0.0f, 1e-3f);
}

// A throw puts the slot on the first waypoint and flies it through the rest
// in one second, whatever the distance.
TEST_F(CurveLineTest, ThrowFliesTheSlotAlongTheCurveInOneSecond) {
  curve->vertexCount = 1000.0f;
  curve->DrawCurveLine();
  engine::Transform& slot = rt.CreateObject("slot").transform();
  ThrowAlongCurve(*curve, slot);
  EXPECT_EQ(slot.position(), start->position());
  for (int i = 0; i < 25; ++i) rt.Tick(0.02);
  const engine::Vec3 halfway = slot.position();
  EXPECT_GT(halfway.y, 2.0f);  // up in the arc, above both ends
  for (int i = 0; i < 26; ++i) rt.Tick(0.02);
  EXPECT_NEAR(Distance(slot.position(), end->position()), 0.0f, 1e-3f);
}

}  // namespace
