// Images whose sprite names a registered model show a picture of it: drawn
// off screen once per model and size, kept, and fitted to the image.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/model_sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/render/model_icons.h"
#include "support/render_fixture.h"

namespace platform {
namespace {

using engine::Color;
using testing::GreenDominant;
using testing::RedDominant;

const engine::Material kRed{"red", Color::Bytes(220, 40, 40)};
const engine::Material kGreen{"green", Color::Bytes(40, 200, 60)};

// A red ball with a green hat.
engine::ModelSprite Hatted() {
  engine::ModelSprite sprite;
  sprite.shapes.push_back({engine::MeshKind::Sphere, &kRed, engine::Mat4::Identity(), engine::Vec3::One()});
  sprite.shapes.push_back({engine::MeshKind::Cone,
                           &kGreen,
                           engine::Mat4::TRS({0.0f, 0.8f, 0.0f}, engine::Quat::Identity(), engine::Vec3::One()),
                           {0.8f, 0.6f, 0.8f}});
  return sprite;
}

class RenderModelIcons : public testing::RenderFixture {
 protected:
  RenderModelIcons() {
    engine::SceneObject& canvas = rt.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    icon = &rt.CreateObject("Icon", &canvas);
    engine::RectTransform& r = engine::RectTransform::Of(*icon);
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    image = &icon->AddComponent<engine::Image>();
    image->SetSprite("hatted");
    engine::ModelSprites::Of(rt).Register("hatted", Hatted());
    Size(300);
  }
  void Size(float side) { engine::RectTransform::Of(*icon).SetSizeDelta({side, side}); }
  int Made() { return renderer().modelIcons().made(); }

  engine::SceneObject* icon = nullptr;
  engine::Image* image = nullptr;
};

// The picture fills the image: the ball in its red low down, the hat in its
// green above it, and the corners clear, showing what lies behind.
TEST_F(RenderModelIcons, AnImageShowsItsModelFittedOnAClearGround) {
  DrawFrame();
  const int cx = kWidth / 2, cy = kHeight / 2;
  EXPECT_TRUE(RedDominant(At(cx, cy + 60)));
  EXPECT_TRUE(GreenDominant(At(cx, cy - 110)));
  // The background's bands run across the screen: inside the image's corner
  // as just outside it.
  EXPECT_TRUE(testing::Near(At(cx - 145, cy - 145), At(cx - 200, cy - 145))) << "the background shows through";
}

// Made once per model and size: steady frames make none, a new size makes
// one, a model registered again is drawn again.
TEST_F(RenderModelIcons, EachPictureIsMadeOncePerModelAndSize) {
  DrawFrame();
  EXPECT_EQ(Made(), 1);
  for (int i = 0; i < 5; ++i) DrawFrame();
  EXPECT_EQ(Made(), 1);
  Size(120);
  DrawFrame();
  DrawFrame();
  EXPECT_EQ(Made(), 2);
  Size(300);
  DrawFrame();
  EXPECT_EQ(Made(), 2) << "the first size is still kept";
  engine::ModelSprites::Of(rt).Register("hatted", Hatted());
  DrawFrame();
  EXPECT_EQ(Made(), 3);
}

// An image of no size shows nothing and makes no picture; one far larger
// than any picture is made at the largest side and stretched over it.
TEST_F(RenderModelIcons, SizesOfNothingAndOfThousandsAreCut) {
  Size(0);
  DrawFrame();
  EXPECT_EQ(Made(), 0);
  Size(5000);
  DrawFrame();
  EXPECT_EQ(Made(), 1);
  // The ball's red fills the middle of the screen, a fraction of the image.
  EXPECT_TRUE(RedDominant(At(kWidth / 2, kHeight / 2 + 200)));
  EXPECT_LE(renderer().modelIcons().size(), 1u);
}

}  // namespace
}  // namespace platform
