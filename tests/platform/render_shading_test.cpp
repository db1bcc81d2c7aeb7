// Round shapes read as round: lit at their corners and shaded between, so a
// ball shows no facets, while a box keeps one colour a face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/pixel_target.h"
#include "platform/render/shade_plane.h"
#include "support/render_fixture.h"

namespace platform {
namespace {

using engine::Color;
using engine::MeshKind;
using engine::Vec3;

const engine::Material kClay{"clay", Color::Bytes(200, 120, 80)};

class RenderShading : public testing::RenderFixture {
 protected:
  RenderShading() { rt.CreateObject("Camera").AddComponent<engine::Camera>().SetClearColor(Color::Bytes(20, 20, 30)); }

  void Shape(MeshKind kind, const Vec3& at, const Vec3& size, const Vec3& euler = {}) {
    engine::SceneObject& o = rt.CreateObject("shape");
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles(euler);
    o.AddComponent<engine::MeshRenderer>(kind, &kClay).SetSize(size);
  }

  // The largest change of any channel, in 8-bit steps, between neighbours
  // along row y from x0 to x1.
  int LargestStep(int y, int x0, int x1) const {
    int largest = 0;
    for (int x = x0; x + 1 < x1; ++x) {
      const Color a = At(x, y), b = At(x + 1, y);
      for (const float d : {a.r - b.r, a.g - b.g, a.b - b.b})
        largest = std::max(largest, static_cast<int>(std::lround(std::fabs(d) * 255.0f)));
    }
    return largest;
  }
};

// Across a ball filling much of the screen, neighbouring pixels differ by a
// step or two; lit face by face, the edges between its facets would jump by
// ten steps and more. A box seen on a slant keeps each face in one colour.
TEST_F(RenderShading, ABallShowsNoFacetsAndABoxKeepsFlatFaces) {
  Shape(MeshKind::Sphere, {0.0f, 0.0f, 6.0f}, Vec3::One() * 4.0f);
  DrawFrame();
  for (const int y : {kHeight / 2 - 300, kHeight / 2, kHeight / 2 + 300}) {
    SCOPED_TRACE(y);
    EXPECT_LE(LargestStep(y, kWidth / 2 - 300, kWidth / 2 + 300), 3);
  }

  rt.Destroy(*rt.FindObject("shape"));
  Shape(MeshKind::Box, {0.0f, 0.0f, 6.0f}, Vec3::One() * 2.0f, {25.0f, 35.0f, 0.0f});
  DrawFrame();
  // Inside the face turned most toward the camera: every pixel the same.
  const int x = kWidth / 3, y = kHeight * 7 / 16;
  const Color face = At(x, y);
  for (int dx = -40; dx <= 40; dx += 20) {
    for (int dy = -40; dy <= 40; dy += 20) EXPECT_TRUE(testing::Near(At(x + dx, y + dy), face, 0.5f / 255.0f));
  }
}

// The plane through a triangle's corners; none for a triangle of no area.
// However steep a sliver makes its plane, a filled row stays within 0..255,
// runs from one end's colour to the other's without wrapping, and writes
// exactly its pixels.
TEST(ShadePlane, FillsRowsBetweenTheirEndsWithinRange) {
  EXPECT_FALSE(ShadePlane::Through({{0, 0}, {10, 10}, {20, 20}}, {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}}));
  const std::optional<ShadePlane> even =
      ShadePlane::Through({{0, 0}, {100, 0}, {0, 100}}, {{0, 0, 0, 255}, {200, 0, 0, 255}, {0, 100, 0, 255}});
  ASSERT_TRUE(even);
  EXPECT_EQ(even->At(50, 0).r, 100);
  EXPECT_EQ(even->At(0, 50).g, 50);

  // A sliver a thousandth of a pixel high: its plane climbs 255 steps in
  // that thousandth.
  const std::optional<ShadePlane> steep =
      ShadePlane::Through({{0, 0}, {800, 0}, {0, 0.001f}}, {{10, 10, 10, 255}, {250, 10, 10, 255}, {10, 250, 10, 255}});
  ASSERT_TRUE(steep);
  std::string error;
  auto target = OffscreenTarget::Create(900, 4, &error);
  ASSERT_NE(target, nullptr) << error;
  const std::optional<PixelTarget> pixels = PixelTarget::Of(target->surface(), {0, 0, 900, 4});
  ASSERT_TRUE(pixels);
  pixels->FillSpan(1, 0, 900, pixels->Pack({1, 2, 3, 255}));
  ShadedSpans(*pixels).Fill(1, 20, 820, *steep);
  int lastRed = -1;
  for (int x = 20; x < 820; ++x) {
    const Color c = target->Pixel(x, 1);
    const int red = static_cast<int>(std::lround(c.r * 255.0f));
    EXPECT_GE(red, lastRed) << x;  // one way, no wrap-around
    lastRed = red;
  }
  EXPECT_TRUE(testing::Near(target->Pixel(19, 1), Color::Bytes(1, 2, 3)));
  EXPECT_TRUE(testing::Near(target->Pixel(820, 1), Color::Bytes(1, 2, 3)));
}

}  // namespace
}  // namespace platform
