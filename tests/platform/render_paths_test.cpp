// The renderer's two paths, straight into a software surface's pixels and
// through SDL's calls, must make the same picture; and the span rasterizer
// under the first must meet its own rules exactly.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/pixel_coverage.h"
#include "platform/render/pixel_target.h"
#include "platform/render/renderer.h"
#include "platform/render/triangle_list.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {
namespace {

using engine::Color;
using engine::MeshKind;
using engine::Vec2;
using engine::Vec3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

const engine::Material kFloor{"floor", Color::Bytes(110, 150, 80)};
const engine::Material kBlue{"blue", Color::Bytes(40, 70, 230)};
const engine::Material kGreen{"green", Color::Bytes(40, 200, 60)};
const engine::Material kGlass{"glass", Color(1.0f, 0.1f, 0.1f, 0.5f)};
const engine::Material kGlow{"glow", Color::Bytes(255, 200, 40), true};

// A little of everything the renderer draws: opaque meshes in front of one
// another, a translucent sheet between them, a line, a burst, a world-space
// bar and an overlay with a translucent panel, an icon, a radial fill and a
// caption.
void BuildScene(engine::Runtime& rt) {
  rt.device().screenWidth = kWidth;
  rt.device().screenHeight = kHeight;
  engine::SceneObject& eye = rt.CreateObject("Camera");
  eye.transform().SetPosition({0.0f, 3.0f, -6.0f});
  eye.transform().SetEulerAngles({15.0f, 0.0f, 0.0f});
  eye.AddComponent<engine::Camera>().SetClearColor(Color::Bytes(150, 200, 240));
  auto mesh = [&](MeshKind kind, const engine::Material& m, Vec3 at, Vec3 size) {
    engine::SceneObject& o = rt.CreateObject(m.name);
    o.transform().SetPosition(at);
    o.AddComponent<engine::MeshRenderer>(kind, &m).SetSize(size);
  };
  mesh(MeshKind::Plane, kFloor, {0, 0, 6}, {12, 1, 12});
  mesh(MeshKind::Box, kBlue, {0.0f, 1.0f, 8.0f}, {3, 2, 1});               // far
  mesh(MeshKind::Box, kGlass, {0.5f, 1.0f, 5.0f}, {3, 2, 0.1f});           // between
  mesh(MeshKind::Sphere, kGreen, {1.5f, 1.0f, 2.0f}, {1.2f, 1.2f, 1.2f});  // near
  mesh(MeshKind::Cylinder, kGlow, {-2.0f, 0.5f, 3.0f}, {0.6f, 1.0f, 0.6f});

  auto& line = rt.CreateObject("Aim").AddComponent<engine::LineRenderer>();
  std::vector<Vec3> points;
  for (int i = 0; i <= 200; ++i) points.push_back({-2.0f + 4.0f * i / 200.0f, 0.5f + 2.0f * std::sin(i / 60.0f), 4.0f});
  line.SetPositions(points);
  line.SetWidth(0.08f);
  line.SetColor(Color::Bytes(255, 255, 255, 200));

  engine::SceneObject& burst = rt.CreateObject("Burst");
  burst.transform().SetPosition({-1.0f, 2.0f, 4.0f});
  burst.AddComponent<engine::ParticleEffect>(1.0f, true).SetLook({Color::Bytes(255, 140, 20), 20, 1.0f, 0.3f, 4.0f});

  engine::SceneObject& bar = rt.CreateObject("HealthBar");
  bar.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
  bar.transform().SetPosition({0.0f, 2.4f, 8.0f});
  bar.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  engine::RectTransform::Of(bar).SetSizeDelta({140, 22});
  auto& fill = rt.CreateObject("Fill", &bar).AddComponent<engine::Image>();
  engine::RectTransform::Of(fill.sceneObject()).SetAnchors({0, 0}, {1, 1});
  engine::RectTransform::Of(fill.sceneObject()).SetSizeDelta({0, 0});
  fill.SetColor(Color::Bytes(80, 220, 90));

  engine::SceneObject& hud = rt.CreateObject("Hud");
  hud.AddComponent<engine::Canvas>();
  auto element = [&](const std::string& name, Vec2 at, Vec2 size) -> engine::SceneObject& {
    engine::SceneObject& o = rt.CreateObject(name, &hud);
    engine::RectTransform::Of(o).SetSizeDelta(size);
    engine::RectTransform::Of(o).SetAnchoredPosition(at);
    return o;
  };
  element("Panel", {0, 400}, {500, 100}).AddComponent<engine::Image>().SetColor(Color(0, 0, 0, 0.4f));
  element("Coin", {-200, 400}, {80, 80}).AddComponent<engine::Image>().SetSprite("coin");
  auto& caption = element("Caption", {60, 400}, {300, 80}).AddComponent<engine::Text>();
  caption.SetText("Level 7");
  caption.SetFontSize(48);
  caption.SetColor(Color::Bytes(255, 230, 120));
  auto& dial = element("Dial", {0, -300}, {160, 160}).AddComponent<engine::Image>();
  dial.SetColor(Color::Bytes(60, 200, 255, 180));
  dial.SetType(engine::ImageType::Filled);
  dial.SetFillMethod(engine::FillMethod::Radial360);
  dial.SetFillAmount(0.7f);
}

std::unique_ptr<OffscreenTarget> Target() {
  std::string error;
  auto target = OffscreenTarget::Create(kWidth, kHeight, &error);
  if (!target) throw std::runtime_error(error);
  return target;
}

// A picture as bytes, read once.
struct Picture {
  std::vector<int> rgb;
  int At(int x, int y, int channel) const { return rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3 + channel]; }
};

Picture Read(const OffscreenTarget& target) {
  Picture p;
  p.rgb.reserve(static_cast<std::size_t>(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color c = target.Pixel(x, y);
      for (float v : {c.r, c.g, c.b}) p.rgb.push_back(static_cast<int>(std::lround(v * 255.0f)));
    }
  }
  return p;
}

// Whether pixel (x, y) of `a` has a match within `tolerance` at or next to
// the same place in `b`, or lies between the colours there, channel by
// channel: a border that one rule puts a pixel over, or that one path draws
// smooth and the other hard, is no difference in the picture.
bool Matched(const Picture& a, const Picture& b, int x, int y, int tolerance) {
  int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int bx = std::clamp(x + dx, 0, kWidth - 1), by = std::clamp(y + dy, 0, kHeight - 1);
      int d = 0;
      for (int c = 0; c < 3; ++c) {
        d = std::max(d, std::abs(a.At(x, y, c) - b.At(bx, by, c)));
        low[c] = std::min(low[c], b.At(bx, by, c));
        high[c] = std::max(high[c], b.At(bx, by, c));
      }
      if (d <= tolerance) return true;
    }
  }
  for (int c = 0; c < 3; ++c) {
    if (a.At(x, y, c) < low[c] - tolerance || a.At(x, y, c) > high[c] + tolerance) return false;
  }
  return true;
}

TEST(RenderPaths, BothPathsDrawTheSamePicture) {
  engine::Runtime rt;
  BuildScene(rt);
  auto direct = Target();
  auto geometry = Target();
  Renderer toPixels(*direct);
  Renderer throughSdl(geometry->renderer());
  rt.Tick(0.3);
  const Letterbox area = Letterbox::Whole(kWidth, kHeight);
  toPixels.Draw(rt, area);
  throughSdl.Draw(rt, area);

  // Each path has its own rule for the pixels a border cuts (the direct one
  // draws outlines smooth), and rounds blends and scaled sprites its own
  // way: a pixel may move by one, mix its neighbours, or its shade move by a
  // few steps. A shape missing, misplaced or in the wrong order would differ
  // over thousands of pixels.
  const Picture a = Read(*direct);
  const Picture b = Read(*geometry);
  int unmatched = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) unmatched += Matched(a, b, x, y, 10) && Matched(b, a, x, y, 10) ? 0 : 1;
  }
  EXPECT_LT(unmatched, kWidth * kHeight / 500);

  // The glass is blended over the far box, and the near sphere hides it.
  const Color overFar = direct->Pixel(280, 400);
  EXPECT_GT(overFar.r, 0.3f);
  EXPECT_GT(overFar.b, 0.25f);
  EXPECT_LT(overFar.g, 0.2f);
  const Color sphere = direct->Pixel(380, 440);
  EXPECT_LT(sphere.r, 0.15f);
  EXPECT_GT(sphere.g, sphere.b + 0.2f);
  EXPECT_EQ(toPixels.lastStats().sceneTriangles, throughSdl.lastStats().sceneTriangles);
}

// Fills triangles into a small surface of its own, straight into its pixels.
class Spans : public ::testing::Test {
 protected:
  static constexpr int kSide = 100;

  Spans() : surface_(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888)) {
    SDL_FillRect(surface_.get(), nullptr, 0);
    pixels_ = PixelTarget::Of(surface_.get(), {0, 0, kSide, kSide});
  }

  int Red(int x, int y) const { return Rgb(x, y)[0]; }
  std::vector<int> Rgb(int x, int y) const {
    const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
  }
  // A 3D list drawn near to far over a white background.
  void DrawScene(TriangleList& list) {
    list.SortFarToNear();
    CoverageMask mask;
    mask.Reset(kSide, kSide);
    list.DrawScene(*pixels_, mask, [](int) { return SDL_Color{255, 255, 255, 255}; });
  }

  SurfacePtr surface_;
  std::optional<PixelTarget> pixels_;
};

// What the near-to-far pass asks before drawing a face: whether a block of
// pixels is taken whole, across the mask's 64-pixel words and cut to it.
TEST(CoverageMaskBlocks, ABlockIsCoveredOnlyWhenEveryPixelOfItIsMarked) {
  CoverageMask mask;
  mask.Reset(150, 3);
  mask.Claim(1, 10, 70, [](int, int) {});
  mask.Claim(1, 70, 140, [](int, int) {});
  mask.Claim(2, 0, 150, [](int, int) {});
  mask.Mark(149, 0);
  struct Case {
    int x0, y0, x1, y1;
    bool covered;
  } const cases[] = {
      {10, 1, 140, 2, true},    // claimed in two pieces, through the second word
      {9, 1, 140, 2, false},    // one pixel short on the left
      {10, 1, 141, 2, false},   // and on the right
      {10, 0, 140, 2, false},   // a row above still open
      {-50, 2, 1000, 9, true},  // cut to the area: the last row is taken whole
      {149, 0, 150, 1, true},   // the one pixel marked alone
      {148, 0, 150, 1, false},  // its neighbour is not
      {60, 1, 60, 2, true},     // no pixels at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mask.Covers(c.x0, c.y0, c.x1, c.y1), c.covered) << c.x0 << ", " << c.y0 << " - " << c.x1 << ", " << c.y1;
  }
}

TEST_F(Spans, TrianglesSharingEdgesCoverEachPixelOnce) {
  ASSERT_TRUE(pixels_);
  // A square cut into a fan around an off-centre point, plus slivers: drawn
  // half transparent, a pixel drawn twice would be brighter and one missed
  // black. With its outline smooth, the inside is still covered once, and
  // the border pixels by their share: the red adds up to the square's area.
  const Vec2 corners[] = {{10.3f, 10.7f}, {50.2f, 9.9f},  {90.6f, 10.1f}, {90.4f, 50.5f},
                          {89.8f, 90.2f}, {33.3f, 90.9f}, {10.1f, 89.6f}, {9.7f, 40.0f}};
  double area = 0.0;
  for (int i = 0; i < 8; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 8];
    area += 0.5 * (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
  }
  const Vec2 hub{37.77f, 61.31f};
  for (const bool smooth : {false, true}) {
    SDL_FillRect(surface_.get(), nullptr, 0);
    TriangleList list;
    for (int i = 0; i < 8; ++i) list.Add(hub, corners[i], corners[(i + 1) % 8], {255, 0, 0, 128});
    if (smooth) list.SmoothOutline(0);
    list.Draw(*pixels_);
    for (int y = 12; y < 88; ++y) {
      for (int x = 12; x < 88; ++x) ASSERT_EQ(Red(x, y), 128) << x << ", " << y << (smooth ? " smooth" : "");
    }
    double red = 0.0;
    int between = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        ASSERT_LE(Red(x, y), 128) << x << ", " << y;
        red += Red(x, y);
        between += Red(x, y) > 3 && Red(x, y) < 125 ? 1 : 0;
      }
    }
    EXPECT_NEAR(red / 128.0, std::fabs(area), 0.005 * std::fabs(area)) << smooth;
    if (smooth) {
      EXPECT_GT(between, 250);  // most of the border's 320 pixels
    }
    EXPECT_EQ(Red(5, 50), 0);
  }
  // A spike far off the area is cut.
  TriangleList list;
  list.Add({50, 50}, {1e6f, 52}, {50, 54}, {255, 0, 0, 255}, 0.0f, kSmoothEdges);
  list.Add({50, 50}, {std::nanf(""), 52}, {50, 54}, {255, 0, 0, 255}, 0.0f, kSmoothEdges);
  list.Draw(*pixels_);
  EXPECT_EQ(Red(99, 52), 255);
}

TEST_F(Spans, TheNearestOpaqueFaceWinsAndTranslucentOnesShowOnlyInFrontOfTheRest) {
  ASSERT_TRUE(pixels_);
  TriangleList list;
  auto quad = [&](float x0, float x1, SDL_Color c, float depth) {
    list.Add({x0, 20}, {x1, 20}, {x1, 80}, c, depth);
    list.Add({x0, 20}, {x1, 80}, {x0, 80}, c, depth);
  };
  quad(10, 90, {0, 0, 200, 255}, 9.0f);  // far, blue
  quad(30, 70, {255, 0, 0, 128}, 5.0f);  // between, red glass
  quad(50, 90, {0, 200, 0, 255}, 1.0f);  // near, green
  DrawScene(list);
  EXPECT_EQ(Rgb(20, 50), (std::vector<int>{0, 0, 200}));     // the far face alone
  EXPECT_EQ(Rgb(40, 50), (std::vector<int>{128, 0, 100}));   // glass over it
  EXPECT_EQ(Rgb(60, 50), (std::vector<int>{0, 200, 0}));     // the near face, glass hidden
  EXPECT_EQ(Rgb(50, 5), (std::vector<int>{255, 255, 255}));  // the background, where nothing is
}

// Drawn near to far, a smooth outline leaves the pixels it covers in part to
// what lies behind: the far face where there is one, else the background;
// a crease between two faces mixes only those two.
TEST_F(Spans, SmoothOutlinesAndCreasesMixOnlyWithWhatLiesBehindThem) {
  ASSERT_TRUE(pixels_);
  TriangleList list;
  auto quad = [&](float x0, float y0, float x1, float y1, SDL_Color c, float depth) {
    const Vec2 corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    list.AddPolygon(corners, 4,
                    SmoothPolygonEdge(0) | SmoothPolygonEdge(1) | SmoothPolygonEdge(2) | SmoothPolygonEdge(3), c,
                    depth);
  };
  quad(10.25f, 20.0f, 90.0f, 80.0f, {0, 0, 200, 255}, 9.0f);  // far, blue
  quad(50.5f, 20.5f, 70.0f, 80.0f, {0, 200, 0, 255}, 1.0f);   // near, green
  // A red and a yellow face meeting on a slanted line, the nearer red one
  // with the crease; their other edges smooth, over the background.
  list.Add({75.0f, 84.0f}, {98.0f, 84.0f}, {75.0f, 99.0f}, {255, 0, 0, 255}, 2.0f,
           static_cast<EdgeMask>(EdgeBit(0) | CreaseBit(1) | EdgeBit(2)));
  list.Add({98.0f, 84.0f}, {98.0f, 99.0f}, {75.0f, 99.0f}, {255, 255, 0, 255}, 3.0f,
           static_cast<EdgeMask>(EdgeBit(0) | EdgeBit(1)));
  DrawScene(list);
  auto near = [&](int x, int y, std::vector<int> expected) {
    const std::vector<int> got = Rgb(x, y);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], expected[c], 1) << x << ", " << y << " channel " << c;
  };
  near(20, 50, {0, 0, 200});     // the far face alone
  near(24, 30, {0, 0, 200});     // on its inner diagonal: still exactly it
  near(10, 50, {64, 64, 214});   // its left edge: three quarters of it over the background
  near(50, 50, {0, 100, 100});   // the near face's left edge: half of it over the far face
  near(60, 20, {0, 100, 100});   // and its top edge
  near(60, 50, {0, 200, 0});     // the near face alone
  near(50, 5, {255, 255, 255});  // the background, where nothing is
  // Along the crease, red and yellow only: full red, some green, no blue
  // and no white showing through; both mixed in some pixels.
  int mixed = 0;
  for (int y = 86; y < 97; ++y) {
    for (int x = 77; x < 96; ++x) {
      const std::vector<int> c = Rgb(x, y);
      EXPECT_EQ(c[0], 255) << x << ", " << y;
      EXPECT_EQ(c[2], 0) << x << ", " << y;
      mixed += c[1] > 10 && c[1] < 245 ? 1 : 0;
    }
  }
  EXPECT_GE(mixed, 8);  // about one a row
}

}  // namespace
}  // namespace platform
