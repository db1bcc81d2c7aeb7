#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/render_fixture.h"

namespace platform {
namespace {

using engine::Color;
using engine::MeshKind;
using engine::Vec2;
using engine::Vec3;
using testing::BlueDominant;
using testing::GreenDominant;
using testing::RedDominant;

const engine::Material kRed{"red", Color::Bytes(220, 40, 40)};
const engine::Material kGreen{"green", Color::Bytes(40, 200, 60)};
const engine::Material kBlue{"blue", Color::Bytes(40, 70, 230)};
const engine::Material kYellow{"yellow", Color::Bytes(235, 210, 40)};
const engine::Material kStone{"stone", Color::Bytes(130, 130, 130)};
const Color kSky = Color::Bytes(110, 160, 220);

bool Yellowish(const Color& c) { return c.r > c.b + 0.25f && c.g > c.b + 0.25f; }
bool Skyish(const Color& c) { return c.b > c.r + 0.15f && c.b > c.g + 0.08f; }

// The camera stands at the origin looking along +z with the default 60 degree
// field of view, so a point projects by the pinhole formula below.
class RenderScene : public testing::RenderFixture {
 protected:
  RenderScene() {
    engine::SceneObject& eye = rt.CreateObject("Camera");
    camera = &eye.AddComponent<engine::Camera>();
    camera->SetClearColor(kSky);
  }

  static Vec2 Screen(const Vec3& p) {
    const float focal = 0.5f * kHeight / std::tan(30.0f * 3.14159265f / 180.0f);
    return {0.5f * kWidth + focal * p.x / p.z, 0.5f * kHeight - focal * p.y / p.z};
  }

  engine::MeshRenderer& Mesh(MeshKind kind, const engine::Material* material, const Vec3& at, const Vec3& size) {
    engine::SceneObject& o = rt.CreateObject(material ? material->name : "mesh");
    o.transform().SetPosition(at);
    auto& mesh = o.AddComponent<engine::MeshRenderer>(kind, material);
    mesh.SetSize(size);
    return mesh;
  }

  engine::Camera* camera = nullptr;
};

// A first look: a camera and four shapes of four colours, drawn off-screen;
// each shows its colour where the camera sees it, over the sky.
TEST_F(RenderScene, DrawsEachMeshInItsColourWhereTheCameraSeesIt) {
  Mesh(MeshKind::Box, &kRed, {-2.0f, 1.5f, 10.0f}, {1.2f, 1.2f, 1.2f});
  Mesh(MeshKind::Sphere, &kGreen, {2.0f, 1.5f, 10.0f}, {1.2f, 1.2f, 1.2f});
  Mesh(MeshKind::Capsule, &kBlue, {-2.0f, -1.5f, 10.0f}, {0.8f, 1.6f, 0.8f});
  Mesh(MeshKind::Cylinder, &kYellow, {2.0f, -1.5f, 10.0f}, {1.2f, 1.2f, 1.2f});
  DrawFrame();

  EXPECT_TRUE(RedDominant(At(Screen({-2.0f, 1.5f, 10.0f}))));
  EXPECT_TRUE(GreenDominant(At(Screen({2.0f, 1.5f, 10.0f}))));
  EXPECT_TRUE(BlueDominant(At(Screen({-2.0f, -1.5f, 10.0f}))));
  EXPECT_TRUE(Yellowish(At(Screen({2.0f, -1.5f, 10.0f}))));
  // Between them, only sky.
  EXPECT_TRUE(Skyish(At(Screen({0.0f, 0.0f, 10.0f}))));
  EXPECT_GT(renderer().lastStats().sceneTriangles, 50);

  // The shape's extent follows its size: the capsule is taller than wide.
  const Vec2 c = Screen({-2.0f, -1.5f, 10.0f});
  EXPECT_TRUE(BlueDominant(At(c + Vec2{0, 110})));
  EXPECT_FALSE(BlueDominant(At(c + Vec2{110, 0})) && At(c + Vec2{110, 0}).r < 0.3f);
}

TEST_F(RenderScene, NearerShapesCoverFartherOnesAndHiddenOrBehindOnesVanish) {
  Mesh(MeshKind::Box, &kRed, {0.0f, 0.0f, 12.0f}, {2, 2, 2});
  Mesh(MeshKind::Sphere, &kGreen, {0.0f, 0.0f, 8.0f}, {1, 1, 1});
  Mesh(MeshKind::Box, &kBlue, {0.0f, 0.0f, -5.0f}, {3, 3, 3});  // behind the camera
  engine::MeshRenderer& hidden = Mesh(MeshKind::Box, &kYellow, {3.0f, 0.0f, 10.0f}, {1, 1, 1});
  hidden.SetEnabled(false);
  DrawFrame();

  EXPECT_TRUE(GreenDominant(At(Screen({0.0f, 0.0f, 8.0f}))));
  EXPECT_TRUE(RedDominant(At(Screen({0.9f, 0.9f, 11.0f}))));  // the box's rim around the sphere
  EXPECT_FALSE(Yellowish(At(Screen({3.0f, 0.0f, 10.0f}))));
}

TEST_F(RenderScene, AFloorReachingBehindTheCameraIsCutAtTheNearPlane) {
  Mesh(MeshKind::Plane, &kStone, {0.0f, -2.0f, 0.0f}, {80, 1, 80});
  // A wall across the middle of the view, in front of the sky.
  Mesh(MeshKind::Box, &kYellow, {0.0f, 3.0f, 20.0f}, {8, 4, 1});
  DrawFrame();
  // Below the horizon: floor, right down to the bottom edge; above it, sky,
  // on both sides of the wall.
  const Color bottom = At(kWidth / 2, kHeight - 5);
  EXPECT_NEAR(bottom.r, bottom.b, 0.08f);
  EXPECT_LT(bottom.b, 0.7f);
  EXPECT_TRUE(Skyish(At(kWidth / 2, 100)));
  const Vec2 wall = Screen({0.0f, 3.0f, 20.0f});
  EXPECT_TRUE(Yellowish(At(wall)));
  EXPECT_TRUE(Skyish(At(wall - Vec2{450, 0})));
  EXPECT_TRUE(Skyish(At(wall + Vec2{450, 0})));

  // Both sides of an open shape show: from below, the floor is still there.
  camera->transform().SetPosition({0.0f, -4.0f, 0.0f});
  DrawFrame();
  EXPECT_NEAR(At(kWidth / 2, 100).r, At(kWidth / 2, 100).b, 0.08f);
}

TEST_F(RenderScene, ShadingKeepsAMaterialsHueAndEmissiveIgnoresTheLight) {
  const engine::Material glow{"glow", Color::Bytes(255, 120, 30), true};
  Mesh(MeshKind::Box, &kRed, {-1.5f, 0.0f, 8.0f}, {1.5f, 1.5f, 1.5f}).transform().SetEulerAngles({30, 40, 0});
  Mesh(MeshKind::Box, &glow, {1.5f, 0.0f, 8.0f}, {1.5f, 1.5f, 1.5f}).transform().SetEulerAngles({30, 40, 0});
  DrawFrame();
  // Around the turned box's centre: its faces, each shaded its own way, all red.
  const Vec2 centre = Screen({-1.5f, 0.0f, 8.0f});
  const Vec2 glowCentre = Screen({1.5f, 0.0f, 8.0f});
  float darkest = 1.0f, brightest = 0.0f;
  for (int i = 0; i < 12; ++i) {
    const Vec2 offset{100.0f * std::cos(i * 0.5236f), 100.0f * std::sin(i * 0.5236f)};
    const Color c = At(centre + offset);
    EXPECT_TRUE(RedDominant(c)) << i;
    darkest = std::min(darkest, c.r);
    brightest = std::max(brightest, c.r);
    // Every face of the emissive box is exactly its colour.
    EXPECT_TRUE(testing::Near(At(glowCentre + offset), glow.color)) << i;
  }
  EXPECT_GT(brightest - darkest, 0.1f);
}

TEST_F(RenderScene, LinesAndParticleBurstsDrawOverTheScene) {
  engine::SceneObject& aim = rt.CreateObject("Aim");
  auto& line = aim.AddComponent<engine::LineRenderer>();
  std::vector<Vec3> points;
  for (int i = 0; i <= 1000; ++i) points.push_back({-3.0f + 6.0f * i / 1000.0f, -1.0f, 8.0f});
  line.SetPositions(points);
  line.SetWidth(0.1f);
  line.SetColor(Color::Bytes(250, 40, 220));

  engine::SceneObject& burst = rt.CreateObject("Burst");
  burst.transform().SetPosition({0.0f, 2.0f, 8.0f});
  auto& effect = burst.AddComponent<engine::ParticleEffect>(1.0f);
  effect.SetLook({Color::Bytes(255, 140, 20), 30, 1.0f, 0.3f, 4.0f});
  DrawFrame(0.15);

  const Vec2 onLine = Screen({0.5f, -1.0f, 8.0f});
  const Color magenta = At(onLine);
  EXPECT_GT(magenta.r, 0.85f);
  EXPECT_GT(magenta.b, 0.75f);
  EXPECT_LT(magenta.g, 0.3f);
  // A thousand points, merged where they fall within a few pixels.
  EXPECT_LT(renderer().lastStats().geometryBatches, 4);

  // The burst has spread out around its origin and shows its colour there.
  const Vec2 origin = Screen({0.0f, 2.0f, 8.0f});
  const int orange =
      Count(static_cast<int>(origin.x) - 250, static_cast<int>(origin.y) - 250, static_cast<int>(origin.x) + 250,
            static_cast<int>(origin.y) + 250, [](const Color& c) { return c.r > c.b + 0.3f; });
  EXPECT_GT(orange, 200);
  EXPECT_EQ(renderer().lastStats().particles, 30);

  // Once the run is over nothing is left.
  for (int i = 0; i < 60; ++i) rt.Tick(1.0 / 60.0);
  DrawFrame();
  EXPECT_EQ(renderer().lastStats().particles, 0);
}

// A mesh's outline is smooth and its inside seamless: in one unlit colour,
// every pixel inside the outline is exactly that colour, even where the
// floor is cut at the near plane and its pieces meet; lit and shaded, the
// shade runs on from pixel to pixel with no line of what lies behind; along
// the outline the colour mixes with what lies behind.
TEST_F(RenderScene, AMeshIsSeamlessInsideItsSmoothOutline) {
  const engine::Material ball{"ball", Color::Bytes(250, 120, 40), true};
  const engine::Material ground{"ground", Color::Bytes(60, 90, 200), true};
  Mesh(MeshKind::Sphere, &ball, {-1.2f, 0.6f, 8.0f}, {2, 2, 2});
  Mesh(MeshKind::Box, &ball, {1.5f, 0.6f, 8.0f}, {1.4f, 1.4f, 1.4f}).transform().SetEulerAngles({30, 40, 0});
  Mesh(MeshKind::Plane, &ground, {0.0f, -2.0f, 0.0f}, {80, 1, 80});
  Mesh(MeshKind::Sphere, &kGreen, {0.0f, 2.6f, 10.0f}, {2, 2, 2});
  DrawFrame();

  // The lit sphere: every pixel well inside within a few steps of the mean
  // of its neighbours on either side (a seam showing the sky would not be).
  const Vec2 lit = Screen({0.0f, 2.6f, 10.0f});
  const float litRadius = 0.5f * kHeight / std::tan(30.0f * 3.14159265f / 180.0f) / 10.0f;
  for (int y = static_cast<int>(lit.y - litRadius); y < lit.y + litRadius; y += 3) {
    for (int x = static_cast<int>(lit.x - litRadius); x < lit.x + litRadius; ++x) {
      if ((Vec2{x + 0.5f, y + 0.5f} - lit).Length() > 0.9f * litRadius) continue;
      const Color c = At(x, y), l = At(x - 1, y), r = At(x + 1, y);
      for (const auto& [v, a, b] : {std::tuple{c.r, l.r, r.r}, std::tuple{c.g, l.g, r.g}, std::tuple{c.b, l.b, r.b}})
        ASSERT_NEAR(v, 0.5f * (a + b), 3.0f / 255.0f) << x << ", " << y;
    }
  }

  // The sphere, away from its outline (its facets reach in a little).
  const Vec2 centre = Screen({-1.2f, 0.6f, 8.0f});
  const float radius = 0.5f * kHeight / std::tan(30.0f * 3.14159265f / 180.0f) / 8.0f;
  int mixed = 0;
  for (int y = static_cast<int>(centre.y - radius) - 4; y < centre.y + radius + 4; y += 2) {
    for (int x = static_cast<int>(centre.x - radius) - 4; x < centre.x + radius + 4; x += 2) {
      const float d = (Vec2{x + 0.5f, y + 0.5f} - centre).Length();
      const Color c = At(x, y);
      if (d < 0.96f * radius) {
        ASSERT_TRUE(testing::Near(c, ball.color, 0.5f / 255.0f)) << x << ", " << y;
      } else if (!testing::Near(c, ball.color) && !Skyish(c)) {
        ++mixed;
      }
    }
  }
  EXPECT_GT(mixed, 20);
  // The box's faces, each the one colour.
  const Vec2 box = Screen({1.5f, 0.6f, 8.0f});
  for (int y = -60; y <= 60; y += 4) {
    for (int x = -60; x <= 60; x += 4) ASSERT_TRUE(testing::Near(At(box + Vec2(x, y)), ball.color, 0.5f / 255.0f));
  }
  // The floor, from below the things on it down to the bottom edge.
  for (int y = 1300; y < kHeight; y += 3) {
    for (int x = 0; x < kWidth; x += 3)
      ASSERT_TRUE(testing::Near(At(x, y), ground.color, 0.5f / 255.0f)) << x << ", " << y;
  }
}

// A translucent line is blended once everywhere, its bends too (the
// segments meet along a shared edge instead of overlapping), as an aiming
// curve bends.
TEST_F(RenderScene, ATranslucentLineIsBlendedOnceAlongItsBends) {
  const engine::Material wall{"wall", Color::Black(), true};
  Mesh(MeshKind::Box, &wall, {0.0f, 0.0f, 30.0f}, {60, 60, 1});
  auto& line = rt.CreateObject("Loop").AddComponent<engine::LineRenderer>();
  std::vector<Vec3> points;
  for (int i = 0; i <= 300; ++i) {
    const float a = 0.02f * static_cast<float>(i);  // most of a turn and a wave on it
    points.push_back({1.8f * std::cos(a) + 0.3f * std::sin(5.0f * a), 1.8f * std::sin(a), 10.0f});
  }
  line.SetPositions(points);
  line.SetWidth(0.08f);
  line.SetColor(Color::Bytes(255, 0, 255, 128));
  DrawFrame();

  int once = 0, part = 0;
  for (int y = 560; y < 1360; ++y) {
    for (int x = 200; x < 880; ++x) {
      const int red = static_cast<int>(std::lround(At(x, y).r * 255.0f));
      ASSERT_LE(red, 128) << x << ", " << y;
      once += red == 128 ? 1 : 0;
      part += red > 0 && red < 128 ? 1 : 0;
    }
  }
  EXPECT_GT(once, 8000);
  EXPECT_GT(part, 2000);  // its smooth sides
}

TEST_F(RenderScene, AWorldSpaceCanvasFacesTheCameraAtItsPlaceInTheScene) {
  Mesh(MeshKind::Capsule, &kBlue, {1.0f, 0.0f, 10.0f}, {0.8f, 2.0f, 0.8f});
  engine::SceneObject& bar = rt.CreateObject("HealthBar");
  bar.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
  bar.transform().SetPosition({1.0f, 1.6f, 10.0f});
  bar.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  // Turned edge-on to the camera: still drawn facing it.
  bar.transform().SetEulerAngles({0, 90, 0});
  engine::RectTransform::Of(bar).SetSizeDelta({120, 20});
  engine::SceneObject& fill = rt.CreateObject("Fill", &bar);
  auto& rect = engine::RectTransform::Of(fill);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  auto& image = fill.AddComponent<engine::Image>();
  image.SetColor(Color::Bytes(60, 220, 80));
  image.SetType(engine::ImageType::Filled);
  image.SetFillAmount(0.5f);
  DrawFrame();

  // 1.2 x 0.2 world units at depth 10, half filled from the left.
  const Vec2 centre = Screen({1.0f, 1.6f, 10.0f});
  EXPECT_TRUE(GreenDominant(At(centre + Vec2{-40, 0})));
  EXPECT_FALSE(GreenDominant(At(centre + Vec2{40, 0})));
  EXPECT_FALSE(GreenDominant(At(centre + Vec2{-40, -25})));
  EXPECT_TRUE(BlueDominant(At(Screen({1.0f, 0.0f, 10.0f}))));

  // Behind the camera it is not drawn at all.
  bar.transform().SetPosition({1.0f, 1.6f, -10.0f});
  DrawFrame();
  EXPECT_FALSE(GreenDominant(At(kWidth - Screen({1.0f, 1.6f, 10.0f}).x, kHeight / 2)));
}

TEST_F(RenderScene, TheSkyIsAGradientOfTheClearColourAndNoCameraShowsTheStartBackground) {
  DrawFrame();
  const Color top = At(kWidth / 2, 2);
  const Color bottom = At(kWidth / 2, kHeight - 2);
  EXPECT_LT(top.r, kSky.r);
  EXPECT_GT(bottom.r, kSky.r);
  EXPECT_TRUE(testing::Near(At(kWidth / 2, kHeight / 2), kSky, 0.08f));

  camera->SetEnabled(false);
  DrawFrame();
  EXPECT_TRUE(testing::Near(At(kWidth / 2, kHeight / 2), Renderer::kNoCameraColor, 0.08f));
}

class RenderLetterbox : public testing::RenderFixture {
 protected:
  RenderLetterbox() : RenderFixture(1280, 1024) {}
};

TEST_F(RenderLetterbox, AWideOutputShowsThePortraitAreaBetweenBlackBars) {
  const Letterbox area = Letterbox::Fit(1280, 1024);
  ASSERT_EQ(area, (Letterbox{352, 0, 576, 1024}));
  rt.device().screenWidth = area.width;
  rt.device().screenHeight = area.height;
  // A marker in the area's lower-left corner of the UI.
  engine::SceneObject& hud = rt.CreateObject("Hud");
  hud.AddComponent<engine::Canvas>();
  engine::SceneObject& marker = rt.CreateObject("Marker", &hud);
  auto& rect = engine::RectTransform::Of(marker);
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({100, 100});
  marker.AddComponent<engine::Image>().SetColor(Color::Bytes(255, 0, 0));
  rt.Tick(1.0 / 60.0);
  renderer().Draw(rt, area);

  EXPECT_EQ(At(10, 500), Color::Black());
  EXPECT_EQ(At(1270, 500), Color::Black());
  EXPECT_NE(At(640, 500), Color::Black());
  // The canvas scales 1080 reference units to 576 pixels: the marker is
  // 53 pixels square, in the area's corner.
  EXPECT_TRUE(RedDominant(At(area.x + 5, area.height - 5)));
  EXPECT_TRUE(RedDominant(At(area.x + 50, area.height - 50)));
  EXPECT_FALSE(RedDominant(At(area.x + 60, area.height - 60)));
  EXPECT_EQ(At(area.x - 3, area.height - 5), Color::Black());
}

}  // namespace
}  // namespace platform
