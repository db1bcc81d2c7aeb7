#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/fill_clip.h"
#include "platform/render/letterbox.h"
#include "platform/render/line_painter.h"
#include "platform/render/mesh_library.h"
#include "platform/render/sprite_icons.h"

namespace platform {
namespace {

using engine::FillMethod;
using engine::MeshKind;
using engine::Vec2;
using engine::Vec3;

TEST(RenderGeometry, LetterboxFitsThePortraitAreaAndCentresIt) {
  struct Case {
    int width, height;
    Letterbox expected;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},  // exactly 9:16
      {540, 960, {0, 0, 540, 960}},
      {1280, 1024, {352, 0, 576, 1024}},   // wide: bars left and right
      {1080, 2340, {0, 210, 1080, 1920}},  // tall: bars above and below
      {541, 960, {0, 0, 540, 960}},        // a pixel too wide: the odd pixel is a bar
      {0, 960, {}},
      {-5, 100, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Letterbox::Fit(c.width, c.height), c.expected) << c.width << " x " << c.height;
  }
}

// The area of what a fill keeps of the whole unit square, and where it is.
float Area(const std::vector<UnitTriangle>& triangles) {
  float area = 0.0f;
  for (const UnitTriangle& t : triangles) {
    const Vec2 a = t.points[1] - t.points[0];
    const Vec2 b = t.points[2] - t.points[0];
    area += 0.5f * std::fabs(a.x * b.y - a.y * b.x);
  }
  return area;
}
bool Covers(const std::vector<UnitTriangle>& triangles, Vec2 p) {
  for (const UnitTriangle& t : triangles) {
    auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const float s0 = side(t.points[0], t.points[1]);
    const float s1 = side(t.points[1], t.points[2]);
    const float s2 = side(t.points[2], t.points[0]);
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
  }
  return false;
}

// Dashes follow the line through its corners, the first starting at its
// first point; absurd lengths cost no more than 2048 dashes.
TEST(RenderGeometry, DashesFollowTheLineAndStayBoundedInNumber) {
  std::vector<Vec3> points;
  std::vector<std::size_t> starts;
  // An L of 3 + 2.2 units, dashes of 2 with gaps of 0.5: [0, 2], [2.5, 4.5]
  // round the corner, and [5, 5.2].
  const std::vector<Vec3> bend = {{0, 0, 0}, {3, 0, 0}, {3, 2.2f, 0}};
  SplitIntoDashes(bend, 2.0f, 0.5f, points, starts);
  EXPECT_EQ(starts, (std::vector<std::size_t>{0, 2, 5}));
  const std::vector<Vec3> expected = {{0, 0, 0},    {2, 0, 0}, {2.5f, 0, 0}, {3, 0, 0},
                                      {3, 1.5f, 0}, {3, 2, 0}, {3, 2.2f, 0}};
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR((points[i] - expected[i]).Length(), 0.0f, 1e-5f) << "point " << i;
  }

  const std::vector<Vec3> line = {{0, 0, 0}, {1e6f, 0, 0}};
  SplitIntoDashes(line, 1e-3f, 1e-3f, points, starts);
  EXPECT_LE(starts.size(), 2049u);
  EXPECT_GE(starts.size(), 2000u);
  SplitIntoDashes(line, 0.0f, 1.0f, points, starts);
  EXPECT_TRUE(starts.empty());
}

TEST(RenderGeometry, AFillKeepsItsAmountOfTheShapeOnTheOriginsSide) {
  struct Case {
    const char* name;
    FillClip::Fill fill;
    Vec2 inside;
    Vec2 outside;
  };
  const Case cases[] = {
      {"horizontal from the left", {FillMethod::Horizontal, 0, true, 0.3f}, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {"horizontal from the right", {FillMethod::Horizontal, 1, true, 0.3f}, {0.8f, 0.5f}, {0.6f, 0.5f}},
      {"vertical from the bottom", {FillMethod::Vertical, 0, true, 0.6f}, {0.5f, 0.5f}, {0.5f, 0.7f}},
      {"vertical from the top", {FillMethod::Vertical, 1, true, 0.6f}, {0.5f, 0.5f}, {0.5f, 0.3f}},
      // From the bottom, clockwise (toward the left on a y-up screen).
      {"radial quarter clockwise", {FillMethod::Radial360, 0, true, 0.25f}, {0.3f, 0.3f}, {0.7f, 0.3f}},
      {"radial quarter counter-clockwise", {FillMethod::Radial360, 0, false, 0.25f}, {0.7f, 0.3f}, {0.3f, 0.3f}},
      {"radial three quarters from the top", {FillMethod::Radial360, 2, true, 0.75f}, {0.3f, 0.3f}, {0.3f, 0.7f}},
      {"radial half from the right", {FillMethod::Radial360, 1, true, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.7f}},
  };
  SpriteIcons icons;
  for (const Case& c : cases) {
    std::vector<UnitTriangle> kept;
    FillClip::Apply(icons.PlainQuad(), c.fill, kept);
    EXPECT_NEAR(Area(kept), c.fill.amount, 1e-4f) << c.name;
    EXPECT_TRUE(Covers(kept, c.inside)) << c.name;
    EXPECT_FALSE(Covers(kept, c.outside)) << c.name;
  }

  std::vector<UnitTriangle> kept;
  FillClip::Apply(icons.PlainQuad(), {FillMethod::Radial360, 0, true, 0.0f}, kept);
  EXPECT_TRUE(kept.empty());
  FillClip::Apply(icons.PlainQuad(), {FillMethod::Radial360, 0, true, 1.0f}, kept);
  EXPECT_NEAR(Area(kept), 1.0f, 1e-5f);
  // A round icon keeps the same share of itself.
  const std::span<const UnitTriangle> coin = icons.Find("coin");
  const float whole = Area(std::vector<UnitTriangle>(coin.begin(), coin.end()));
  kept.clear();
  FillClip::Apply(coin, {FillMethod::Horizontal, 0, true, 0.5f}, kept);
  EXPECT_NEAR(Area(kept), 0.5f * whole, 0.01f * whole);
}

TEST(RenderGeometry, SpriteNamesPickIconsByWholeWords) {
  SpriteIcons icons;
  const std::span<const UnitTriangle> pause = icons.Find("pause");
  const std::span<const UnitTriangle> coin = icons.Find("coin");
  const std::span<const UnitTriangle> panel = icons.Find("panel");
  ASSERT_FALSE(pause.empty());
  ASSERT_FALSE(coin.empty());
  ASSERT_FALSE(panel.empty());
  EXPECT_EQ(icons.Find("PauseButton").data(), pause.data());  // the first keyword in the list wins
  EXPECT_EQ(icons.Find("icon_Coins").data(), coin.data());
  EXPECT_EQ(icons.Find("bg-popup").data(), panel.data());
  // A setting's off state is named by a word beside the setting's own.
  EXPECT_NE(icons.Find("ui/sound_muted").data(), icons.Find("ui/sound").data());
  EXPECT_NE(icons.Find("ui/vibrate_silent").data(), icons.Find("ui/vibrate").data());
  EXPECT_EQ(icons.Find("musicMuted").data(), icons.Find("ui/sound_muted").data());
  EXPECT_TRUE(icons.Find("btnStart").empty());  // "start" is not "star"
  EXPECT_TRUE(icons.Find("notice").empty());    // nor "notice" "ice"
  EXPECT_TRUE(icons.Find("healthbar").empty());
  EXPECT_TRUE(icons.Find("").empty());
}

// The signed volume a closed mesh encloses: positive only when every face is
// wound outward, and near the shape's own volume when it is closed.
float Volume(const UnitMesh& mesh, MeshKind kind, const Vec3& size) {
  float volume = 0.0f;
  for (const auto& t : mesh.triangles) {
    const Vec3 a = MeshLibrary::Place(mesh.vertices[t[0]], kind, size);
    const Vec3 b = MeshLibrary::Place(mesh.vertices[t[1]], kind, size);
    const Vec3 c = MeshLibrary::Place(mesh.vertices[t[2]], kind, size);
    volume += engine::Dot(a, engine::Cross(b, c)) / 6.0f;
  }
  return volume;
}

TEST(RenderGeometry, ShapesAreClosedOutwardAndFillTheirSize) {
  constexpr float kPi = 3.14159265f;
  struct Case {
    MeshKind kind;
    Vec3 size;
    float volume;  // of the true shape; tessellation loses a few percent
  };
  const Case cases[] = {
      {MeshKind::Box, {1, 1, 1}, 1.0f},
      {MeshKind::Box, {2, 0.5f, 3}, 3.0f},
      {MeshKind::Sphere, {1, 1, 1}, kPi / 6},
      {MeshKind::Cylinder, {1, 1, 1}, kPi / 4},
      {MeshKind::Cone, {1, 1, 1}, kPi / 12},
      // Caps of radius 0.5 stay round on a capsule 3 tall: a cylinder of 2
      // between two half spheres.
      {MeshKind::Capsule, {1, 3, 1}, kPi * 0.25f * 2 + kPi / 6},
      {MeshKind::Capsule, {1, 1, 1}, kPi / 6},
  };
  MeshLibrary library;
  for (const Case& c : cases) {
    const UnitMesh& mesh = library.Get(c.kind);
    const float volume = Volume(mesh, c.kind, c.size);
    EXPECT_GT(volume, 0.93f * c.volume) << static_cast<int>(c.kind);
    EXPECT_LE(volume, 1.0001f * c.volume) << static_cast<int>(c.kind);
    // Closed at every detail level: every edge has a face on its other side
    // (the one that hides it from view or shares the surface), and that
    // face has it back.
    for (int detail = 0; detail < MeshLibrary::kDetailLevels; ++detail) {
      const UnitMesh& level = library.Get(c.kind, detail);
      for (std::size_t t = 0; t < level.triangles.size(); ++t) {
        for (std::size_t e = 0; e < 3; ++e) {
          const std::uint16_t other = level.neighbours[t][e];
          ASSERT_NE(other, UnitMesh::kNoNeighbour)
              << static_cast<int>(c.kind) << " detail " << detail << " triangle " << t << " edge " << e;
          const auto& back = level.neighbours[other];
          EXPECT_NE(std::find(back.begin(), back.end(), t), back.end()) << static_cast<int>(c.kind);
          // Which of the other face's edges it is, and whether the two reach
          // it through the same vertices (not copies of them).
          const std::uint8_t meeting = level.across[t][e];
          EXPECT_EQ(back[meeting & 3u], t) << static_cast<int>(c.kind);
          auto ends = [&](std::size_t face, std::size_t edge) {
            const std::uint16_t a = level.triangles[face][edge], b = level.triangles[face][(edge + 1) % 3];
            return std::pair<std::uint16_t, std::uint16_t>{std::min(a, b), std::max(a, b)};
          };
          EXPECT_EQ((meeting & UnitMesh::kSameVertices) != 0, ends(t, e) == ends(other, meeting & 3u))
              << static_cast<int>(c.kind) << " detail " << detail << " triangle " << t << " edge " << e;
        }
      }
    }
  }
  const UnitMesh& plane = library.Get(MeshKind::Plane);
  EXPECT_FALSE(plane.closed);
  // Its two triangles meet along one edge; the other four are its border.
  int border = 0;
  for (const auto& n : plane.neighbours)
    border += static_cast<int>(std::count(n.begin(), n.end(), UnitMesh::kNoNeighbour));
  EXPECT_EQ(border, 4);
  for (const auto& t : plane.triangles) {
    const Vec3 n = engine::Cross(plane.vertices[t[1]].position - plane.vertices[t[0]].position,
                                 plane.vertices[t[2]].position - plane.vertices[t[0]].position);
    EXPECT_GT(n.y, 0.0f);
  }
}

}  // namespace
}  // namespace platform
