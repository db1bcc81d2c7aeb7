#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <string>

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

bool Bright(const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
bool Greenish(const Color& c) { return c.g > c.r + 0.3f && c.g > c.b + 0.3f; }

// An overlay canvas on the 1080 x 1920 reference screen, so canvas units are
// pixels: an element at anchored (x, y) is centred on pixel (540 + x, 960 - y)
// counted from the top. There is no camera: the background is the plain
// start-screen colour.
class RenderUi : public testing::RenderFixture {
 protected:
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
  MakeImage("Invisible", {-300, 600}, {50, 50}, Color(0, 0, 0, 0.0f));
  DrawFrame();

  EXPECT_TRUE(testing::Near(At(Pixel({-300, 600})), plum));
  EXPECT_TRUE(testing::Near(At(Pixel({-300 + 95, 600 - 45})), plum));
  EXPECT_FALSE(testing::Near(At(Pixel({-300 + 105, 600})), plum));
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
  EXPECT_TRUE(Greenish(At(Pixel({-5, 500}))));
  EXPECT_FALSE(Greenish(At(Pixel({5, 500}))));
  EXPECT_FALSE(Greenish(At(Pixel({150, 500}))));
  // Vertical, a quarter, from the top.
  EXPECT_TRUE(Greenish(At(Pixel({-300, 150}))));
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

TEST_F(RenderUi, KnownSpriteNamesDrawBuiltInIconsAndUnknownOnesTheirColour) {
  MakeImage("Coin", {-250, 0}, {200, 200}, Color::White()).SetSprite("icon_coin");
  MakeImage("Mystery", {250, 0}, {200, 200}, Color::Bytes(90, 200, 220)).SetSprite("no such sprite");
  engine::Image& half = MakeImage("HalfCoin", {-250, -400}, {200, 200}, Color::White());
  half.SetSprite("coin");
  half.SetType(engine::ImageType::Filled);
  half.SetFillAmount(0.5f);
  DrawFrame();
  // A filled icon shows its fill: the left half of the coin.
  EXPECT_TRUE(testing::Near(At(Pixel({-250 - 40, -400})), At(Pixel({-250 - 40, 0}))));
  EXPECT_TRUE(testing::Near(At(Pixel({-250 + 40, -400})), At(Pixel({-250 + 130, -400}))));

  const Color coin = At(Pixel({-250 + 40, 0}));
  EXPECT_GT(coin.r, 0.8f);
  EXPECT_GT(coin.g, 0.6f);
  EXPECT_LT(coin.b, 0.4f);
  // A round icon leaves its rectangle's corners to what is behind it.
  EXPECT_TRUE(testing::Near(At(Pixel({-250 - 95, 95})), At(Pixel({-250 - 130, 95}))));
  EXPECT_TRUE(testing::Near(At(Pixel({250 + 95, 95})), Color::Bytes(90, 200, 220)));
}

TEST_F(RenderUi, TextsAreDrawnInsideTheirRectangleAndWrapToItsWidth) {
  MakeText("Level 12", {0, 600}, {600, 120}, 72);
  engine::Text& wrapped = MakeText("a rather long caption that cannot fit on one line", {0, 0}, {300, 400}, 40);
  wrapped.SetAlignment(engine::TextAlignment::UpperLeft);
  DrawFrame();

  EXPECT_GT(BrightIn({0, 600}, {600, 120}), 500);
  EXPECT_EQ(BrightIn({0, 600 + 110}, {600, 80}), 0);
  EXPECT_EQ(BrightIn({-400, 600}, {180, 120}), 0);
  // Wrapped: several lines from the top, none past the right edge.
  EXPECT_GT(BrightIn({0, 170}, {300, 60}), 50);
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
  engine::CaptureSink log;
  struct Probe : RenderUiWithoutFonts {
    void TestBody() override {}
    using RenderUi::BrightIn;
    using RenderUi::DrawFrame;
    using RenderUi::MakeText;
    using RenderUi::renderer;
  } probe;
  probe.MakeText("Score 42", {0, 0}, {600, 120}, 60);
  probe.DrawFrame();
  probe.DrawFrame();

  EXPECT_TRUE(probe.renderer().texts().usingBitmapFont());
  EXPECT_GT(probe.BrightIn({0, 0}, {600, 120}), 300);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot read the font '/nonexistent/regular.ttf'"), 1);
}

}  // namespace
}  // namespace platform
