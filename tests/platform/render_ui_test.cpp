#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/render_fixture.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

// All three channels must be high, so white captions count while the saturated button and icon
// colours do not.
bool Bright(const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
bool Greenish(const Color& c) { return c.g > c.r + 0.3f && c.g > c.b + 0.3f; }

// An overlay canvas on the 1080 x 1920 reference screen, so canvas units are
// pixels: an element at anchored (x, y) is centred on pixel (540 + x, 960 - y)
// counted from the top. There is no camera: the background is the plain
// start-screen colour.
class RenderUi : public testing::RenderFixture {
 protected:
  // The options go on to the renderer, which lets a derived fixture swap the font files and keep
  // the canvas and helpers.
  explicit RenderUi(const Renderer::Options& options = {}) : RenderFixture(kWidth, kHeight, options) {
    canvas = &rt.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  engine::SceneObject& Element(const std::string& name, Vec2 at, Vec2 size, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = rt.CreateObject(name, parent ? parent : canvas);
    auto& rect = engine::RectTransform::Of(o);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return o;
  }
  engine::Image& MakeImage(const std::string& name, Vec2 at, Vec2 size, const Color& color) {
    auto& image = Element(name, at, size).AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
  }
  engine::Text& MakeText(const std::string& text, Vec2 at, Vec2 size, int fontSize,
                         engine::SceneObject* parent = nullptr) {
    auto& t = Element("Text", at, size, parent).AddComponent<engine::Text>();
    t.SetText(text);
    t.SetFontSize(fontSize);
    t.SetColor(Color::White());
    return t;
  }
  static Vec2 Pixel(Vec2 at) { return {540.0f + at.x, 960.0f - at.y}; }
  // Bright pixels in the screen box of a centred element.
  int BrightIn(Vec2 at, Vec2 size) const {
    const Vec2 p = Pixel(at);
    return Count(static_cast<int>(p.x - size.x / 2), static_cast<int>(p.y - size.y / 2),
                 static_cast<int>(p.x + size.x / 2), static_cast<int>(p.y + size.y / 2), Bright, 1);
  }

  engine::SceneObject* canvas = nullptr;
};

TEST_F(RenderUi, ImagesAreColouredQuadsBlendedByTheirAlphaInDrawOrder) {
  const Color plum = Color::Bytes(200, 60, 160);
  MakeImage("Plain", {-300, 600}, {200, 100}, plum);
  MakeImage("White", {300, 600}, {200, 200}, Color::White());
  MakeImage("Shade", {300, 600}, {100, 100}, Color(0, 0, 0, 0.5f));  // later: on top
  // Lies on the plum image with zero alpha, so the plum sampled at that centre must come through
  // unchanged.
  MakeImage("Invisible", {-300, 600}, {50, 50}, Color(0, 0, 0, 0.0f));
  DrawFrame();

  EXPECT_TRUE(testing::Near(At(Pixel({-300, 600})), plum));
  // The quad reaches 100 units sideways and 50 up and down, so (95, 45) from its centre is just
  // inside and 105 sideways just outside.
  EXPECT_TRUE(testing::Near(At(Pixel({-300 + 95, 600 - 45})), plum));
  EXPECT_FALSE(testing::Near(At(Pixel({-300 + 105, 600})), plum));
  // Half-transparent black over white gives 0 x 0.5 + 1 x 0.5 = 0.5; three 8-bit steps are left
  // for rounding.
  EXPECT_TRUE(testing::Near(At(Pixel({300, 600})), Color(0.5f, 0.5f, 0.5f), 3.0f / 255.0f));
  EXPECT_TRUE(Bright(At(Pixel({300 + 75, 600}))));
}

TEST_F(RenderUi, FilledImagesShowOnlyTheirFill) {
  const Color green = Color::Bytes(40, 210, 70);
  auto fill = [&](Vec2 at, Vec2 size, engine::FillMethod method, int origin, float amount) {
    engine::Image& image = MakeImage("Fill", at, size, green);
    image.SetType(engine::ImageType::Filled);
    image.SetFillMethod(method);
    image.SetFillOrigin(origin);
    image.SetFillAmount(amount);
  };
  fill({0, 500}, {400, 60}, engine::FillMethod::Horizontal, 0, 0.5f);
  fill({-300, 0}, {100, 400}, engine::FillMethod::Vertical, 1, 0.25f);
  fill({300, 0}, {200, 200}, engine::FillMethod::Radial360, 0, 0.25f);  // clockwise from the bottom
  fill({0, -500}, {200, 200}, engine::FillMethod::Horizontal, 0, 0.0f);
  DrawFrame();

  // Horizontal, half, from the left.
  EXPECT_TRUE(Greenish(At(Pixel({-150, 500}))));
  // Half of a 400-wide bar centred on 0 ends at x = 0, so samples 5 units to either side pin down
  // the edge.
  EXPECT_TRUE(Greenish(At(Pixel({-5, 500}))));
  EXPECT_FALSE(Greenish(At(Pixel({5, 500}))));
  EXPECT_FALSE(Greenish(At(Pixel({150, 500}))));
  // Vertical, a quarter, from the top.
  EXPECT_TRUE(Greenish(At(Pixel({-300, 150}))));
  // The image spans y from -200 to 200, so a quarter from the top covers 100 to 200: 150 is
  // filled, 50 is not.
  EXPECT_FALSE(Greenish(At(Pixel({-300, 50}))));
  EXPECT_FALSE(Greenish(At(Pixel({-300, -150}))));
  // Radial, a quarter turn clockwise from the bottom: the lower-left quarter.
  EXPECT_TRUE(Greenish(At(Pixel({300 - 50, -50}))));
  EXPECT_FALSE(Greenish(At(Pixel({300 + 50, -50}))));
  EXPECT_FALSE(Greenish(At(Pixel({300 - 50, 50}))));
  EXPECT_FALSE(Greenish(At(Pixel({300 + 50, 50}))));
  // Empty.
  EXPECT_FALSE(Greenish(At(Pixel({0, -500}))));
}

// Shapes have smooth edges: a border pixel mixes the shape and what lies
// under it by how much of the pixel the shape covers. A shape cut into
// pieces (an icon's triangles cut by a radial fill, a turned quad's fill)
// meets itself exactly inside: opaque, none of what lies under shows there;
// translucent, it is blended once.
TEST_F(RenderUi, ShapesHaveSmoothEdgesAndMeetThemselvesExactlyInside) {
  // Left edge on a pixel border, right edge through the middle of pixel 590.
  MakeImage("Half", {0.25f, 500}, {100.5f, 50}, Color::White());
  // Off the pixel grid, so the lines inside the shapes cross pixels.
  engine::Image& dial = MakeImage("Dial", {-250.37f, -300.29f}, {300, 300}, Color::White());
  dial.SetSprite("panel");
  dial.SetType(engine::ImageType::Filled);
  dial.SetFillMethod(engine::FillMethod::Radial360);
  dial.SetFillAmount(0.7f);
  // Turned by 30 degrees, its left 0.613 kept: the cut crosses the lines
  // inside the panel, which the triangles on both sides must cut alike.
  engine::Image& turned = MakeImage("Turned", {250.41f, -300.23f}, {200, 200}, Color(1, 1, 1, 0.5f));
  turned.SetSprite("panel");
  turned.transform().SetLocalEulerAngles({0, 0, 30});
  turned.SetType(engine::ImageType::Filled);
  turned.SetFillAmount(0.613f);
  DrawFrame();

  // The background is a gradient: what lies under a pixel is its row's colour
  // at the screen's left edge, where nothing is drawn.
  auto mix = [&](int y, float share) {
    const Color under = At(5, y);
    return Color(under.r + (1 - under.r) * share, under.g + (1 - under.g) * share, under.b + (1 - under.b) * share);
  };
  EXPECT_TRUE(testing::Near(At(489, 460), mix(460, 0)));
  EXPECT_TRUE(testing::Near(At(490, 460), Color::White()));
  EXPECT_TRUE(testing::Near(At(589, 460), Color::White()));
  EXPECT_TRUE(testing::Near(At(590, 460), mix(460, 0.5f), 1.5f / 255.0f));
  EXPECT_TRUE(testing::Near(At(591, 460), mix(460, 0)));

  // More than two pixels inside the kept part, every pixel is the shape
  // over what lies under it, once; as far outside, none is touched.
  struct Shape {
    Vec2 centre;
    float share;                        // of white over the background
    std::function<float(Vec2)> inside;  // how far inside (negative: outside)
  };
  const Vec2 dialCentre = Pixel({-250.37f, -300.29f}), turnedCentre = Pixel({250.41f, -300.23f});
  const Shape shapes[] = {
      {dialCentre, 1.0f,
       [&](Vec2 p) {
         // Clockwise from straight down on the screen through 0.7 of a turn,
         // within a disc clear of the panel's rounded corners (the rest of
         // the panel is neither); outside the sweep or the panel, untouched.
         const Vec2 d = p - dialCentre;
         const float square = 150.0f - std::max(std::fabs(d.x), std::fabs(d.y));
         if (square < 0.0f) return square;
         const float turn = std::fmod(std::atan2(-d.x, d.y) / 6.2831853f + 1.0f, 1.0f);
         const float arc = 6.2831853f * d.Length();
         if (turn > 0.7f) return -std::min(turn - 0.7f, 1.0f - turn) * arc;
         return d.Length() < 118.0f ? std::min(turn, 0.7f - turn) * arc : 0.0f;
       }},
      {turnedCentre, 0.5f,
       [&](Vec2 p) {
         // In the image's own frame (screen y down, turned 30 degrees), the
         // kept part clear of the rounded corners.
         const Vec2 d = p - turnedCentre;
         const float c = std::cos(0.5235988f), s = std::sin(0.5235988f);
         const float u = c * d.x - s * d.y, v = s * d.x + c * d.y;
         const float kept = std::min({u + 100.0f, 22.6f - u, 100.0f - std::fabs(v)});
         return kept < 0.0f ? kept : std::min(kept, 70.0f - std::fabs(v)) > 0.0f ? kept : 0.0f;
       }},
  };
  for (const Shape& shape : shapes) {
    int inside = 0, outline = 0;
    for (int y = static_cast<int>(shape.centre.y) - 160; y < static_cast<int>(shape.centre.y) + 160; ++y) {
      const Color full = mix(y, shape.share), under = mix(y, 0);
      for (int x = static_cast<int>(shape.centre.x) - 160; x < static_cast<int>(shape.centre.x) + 160; ++x) {
        const Color c = At(x, y);
        const float depth = shape.inside({x + 0.5f, y + 0.5f});
        if (depth > 2.0f) {
          ASSERT_TRUE(testing::Near(c, full)) << x << ", " << y << ": " << c.r * 255 << " for " << full.r * 255;
          ++inside;
        } else if (depth < -2.0f) {
          ASSERT_TRUE(testing::Near(c, under)) << x << ", " << y;
        } else {
          ASSERT_LE(c.r, full.r + 1.5f / 255.0f) << x << ", " << y << ": blended twice";
          outline += testing::Near(c, full) || testing::Near(c, under) ? 0 : 1;
        }
      }
    }
    EXPECT_GT(inside, 10000) << shape.centre.x;
    EXPECT_GT(outline, 100) << shape.centre.x;  // smooth: mixed pixels along it
  }
}

TEST_F(RenderUi, KnownSpriteNamesDrawBuiltInIconsAndUnknownOnesTheirColour) {
  MakeImage("Coin", {-250, 0}, {200, 200}, Color::White()).SetSprite("icon_coin");
  MakeImage("Mystery", {250, 0}, {200, 200}, Color::Bytes(90, 200, 220)).SetSprite("no such sprite");
  engine::Image& half = MakeImage("HalfCoin", {-250, -400}, {200, 200}, Color::White());
  // A different name from "icon_coin" that must reach the same icon, because the two coins are
  // compared pixel for pixel below.
  half.SetSprite("coin");
  half.SetType(engine::ImageType::Filled);
  half.SetFillAmount(0.5f);
  DrawFrame();
  // A filled icon shows its fill: the left half of the coin.
  EXPECT_TRUE(testing::Near(At(Pixel({-250 - 40, -400})), At(Pixel({-250 - 40, 0}))));
  // The undrawn half must match the background, sampled 130 units out, beyond the image's half
  // width of 100.
  EXPECT_TRUE(testing::Near(At(Pixel({-250 + 40, -400})), At(Pixel({-250 + 130, -400}))));

  // The image's colour is white, so this gold tone comes from the icon itself.
  const Color coin = At(Pixel({-250 + 40, 0}));
  EXPECT_GT(coin.r, 0.8f);
  EXPECT_GT(coin.g, 0.6f);
  EXPECT_LT(coin.b, 0.4f);
  // A round icon leaves its rectangle's corners to what is behind it.
  EXPECT_TRUE(testing::Near(At(Pixel({-250 - 95, 95})), At(Pixel({-250 - 130, 95}))));
  // An unknown name leaves a plain rectangle, coloured right into the corner that the round icon
  // leaves free.
  EXPECT_TRUE(testing::Near(At(Pixel({250 + 95, 95})), Color::Bytes(90, 200, 220)));
}

// A shine ("_Width" above 0) lays a light band across the image where its
// "_TimeController" puts it: off the image at 0, across its middle at 0.5,
// and only inside the image's shape (the corners of a round sprite stay).
TEST_F(RenderUi, AShineIsALightBandAcrossTheImageWhereItsTimeControllerPutsIt) {
  const Color green = Color::Bytes(40, 160, 70);
  engine::Image& plate = MakeImage("Plate", {-250, 0}, {400, 200}, green);
  engine::Image& disc = MakeImage("Disc", {250, 0}, {200, 200}, green);
  disc.SetSprite("ui/round_button");
  for (engine::Image* image : {&plate, &disc}) image->SetMaterialFloat("_Width", 0.2f);
  auto lighter = [&](Vec2 at) { return At(Pixel(at)).g > green.g + 0.1f; };

  plate.SetMaterialFloat("_TimeController", 0.0f);
  disc.SetMaterialFloat("_TimeController", 0.5f);
  DrawFrame();
  EXPECT_FALSE(lighter({-250 - 150, -60})) << "not yet on the plate";
  EXPECT_TRUE(testing::Near(At(Pixel({-250, 0})), green));
  EXPECT_TRUE(lighter({250, 0})) << "across the disc's middle";
  EXPECT_FALSE(lighter({250 + 80, 0}));
  EXPECT_FALSE(lighter({250 - 95, 95})) << "outside the disc";

  plate.SetMaterialFloat("_TimeController", 0.5f);
  plate.SetMaterialFloat("_Width", 0.0f);  // a width of 0 is no shine
  DrawFrame();
  EXPECT_TRUE(testing::Near(At(Pixel({-250, 0})), green));
  plate.SetMaterialFloat("_Width", 0.2f);
  DrawFrame();
  EXPECT_TRUE(lighter({-250, 0}));
}

TEST_F(RenderUi, TextsAreDrawnInsideTheirRectangleAndWrapToItsWidth) {
  MakeText("Level 12", {0, 600}, {600, 120}, 72);
  engine::Text& wrapped = MakeText("a rather long caption that cannot fit on one line", {0, 0}, {300, 400}, 40);
  // Pins the first line to the top edge, so the strips probed below are sure to hold text.
  wrapped.SetAlignment(engine::TextAlignment::UpperLeft);
  DrawFrame();

  EXPECT_GT(BrightIn({0, 600}, {600, 120}), 500);
  // These two boxes lie just outside the rectangle: one starts 10 units above its top edge at 660,
  // the other ends 10 units left of its edge at -300.
  EXPECT_EQ(BrightIn({0, 600 + 110}, {600, 80}), 0);
  EXPECT_EQ(BrightIn({-400, 600}, {180, 120}), 0);
  // Wrapped: several lines from the top, none past the right edge.
  EXPECT_GT(BrightIn({0, 170}, {300, 60}), 50);
  // This strip starts 100 units below the top, too far down for the first line of a size 40 font,
  // so its pixels prove a wrap.
  EXPECT_GT(BrightIn({0, 70}, {300, 60}), 50);
  EXPECT_EQ(BrightIn({200, 100}, {80, 300}), 0);
}

TEST_F(RenderUi, ButtonsLookPressedWhileHeldAndGreyedWhenNotInteractable) {
  const Color blue = Color::Bytes(80, 160, 240);
  engine::SceneObject& object = Element("Play", {0, -600}, {300, 120});
  object.AddComponent<engine::Image>().SetColor(blue);
  auto& button = object.AddComponent<engine::Button>();
  MakeText("PLAY", {0, 0}, {300, 120}, 48, &object);
  const Vec2 face = Pixel({-130, -600 + 50});
  DrawFrame();
  EXPECT_TRUE(testing::Near(At(face), blue));

  engine::Input::Of(rt).PressPointer(0, {540, 960 - 600});
  DrawFrame();
  const Color pressed = At(face);
  EXPECT_LT(pressed.b, blue.b - 0.15f);
  EXPECT_GT(pressed.b, pressed.r + 0.2f);  // darker, same hue

  engine::Input::Of(rt).ReleasePointer(0, {540, 960 - 600});
  button.SetInteractable(false);
  DrawFrame();
  const Color disabled = At(face);
  const Color background = Renderer::kNoCameraColor;
  EXPECT_LT(disabled.b - disabled.r, blue.b - blue.r - 0.2f);  // greyer
  EXPECT_LT(disabled.b, blue.b);
  EXPECT_GT(disabled.b, background.b);             // half transparent over the background
  EXPECT_LT(BrightIn({0, -600}, {300, 120}), 20);  // the caption is dimmed too
}

class RenderUiWithoutFonts : public RenderUi {
 protected:
  RenderUiWithoutFonts() : RenderUi(Renderer::Options{{"/nonexistent/regular.ttf", "/nonexistent/bold.ttf"}, {}}) {}
};

TEST(RenderUiFonts, AMissingFontFileFallsBackToTheBitmapFontAndSaysSoOnce) {
  // The sink must exist before the fixture is built, or a warning logged during construction would
  // be missed. That is why this is a plain TEST that builds the fixture itself.
  engine::CaptureSink log;
  struct Probe : RenderUiWithoutFonts {
    // The framework declares this pure virtual, so it needs a body before Probe can be a local
    // object. The using lines make the protected helpers callable from outside.
    void TestBody() override {}
    using RenderUi::BrightIn;
    using RenderUi::DrawFrame;
    using RenderUi::MakeText;
    using RenderUi::renderer;
  } probe;
  probe.MakeText("Score 42", {0, 0}, {600, 120}, 60);
  probe.DrawFrame();
  // The second frame draws the same text again, so the count of one below shows that the warning
  // is not repeated.
  probe.DrawFrame();

  EXPECT_TRUE(probe.renderer().texts().usingBitmapFont());
  EXPECT_GT(probe.BrightIn({0, 0}, {600, 120}), 300);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot read the font '/nonexistent/regular.ttf'"), 1);
}

}  // namespace
}  // namespace platform
