#include "app/button_presser.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace app {
namespace {

// A button is pressed through the UI's own hit testing: only a visible,
// interactable button on the screen and on top at its centre gets the click,
// in the next frame; Reach says the same without pressing.
TEST(ButtonPresser, ClicksOnlyAButtonAFingerCouldClick) {
  engine::Runtime rt;
  engine::SceneObject& canvas = rt.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  int clicks = 0;
  auto button = [&](const char* name, engine::Vec2 at) -> engine::Button& {
    engine::SceneObject& o = rt.CreateObject(name, &canvas);
    engine::RectTransform::Of(o).SetSizeDelta({200, 100});
    engine::RectTransform::Of(o).SetAnchoredPosition(at);
    o.AddComponent<engine::Image>();
    auto& b = o.AddComponent<engine::Button>();
    b.onClick.AddListener([&] { ++clicks; });
    return b;
  };
  button("BtnFree", {0, 400});
  button("BtnOff", {0, 200}).SetInteractable(false);
  button("BtnHidden", {0, 0}).sceneObject().SetActive(false);
  button("BtnUnder", {0, -200});
  // Above the top edge of the 1920-pixel screen: no finger gets there.
  button("BtnAway", {0, 1400});
  // Two of one name, the first covered: the one a finger can reach is pressed.
  button("BtnTwin", {0, -200});
  button("BtnTwin", {0, 600});
  // A cover laid over the last one, as a popup's backdrop would be.
  engine::SceneObject& cover = rt.CreateObject("Cover", &canvas);
  engine::RectTransform::Of(cover).SetSizeDelta({400, 200});
  engine::RectTransform::Of(cover).SetAnchoredPosition({0, -200});
  cover.AddComponent<engine::Image>();
  // A button with a control of its own over it (a video offer's "No video"
  // cover), and one with only a caption on it, which lets the finger through.
  engine::Button& covered = button("BtnOwnCover", {300, 400});
  engine::SceneObject& own = rt.CreateObject("NoVideo", &covered.sceneObject());
  engine::RectTransform::Of(own).SetSizeDelta({200, 100});
  own.AddComponent<engine::Image>();
  own.AddComponent<engine::Button>();
  engine::Button& captioned = button("BtnCaptioned", {-300, 400});
  engine::SceneObject& caption = rt.CreateObject("Label", &captioned.sceneObject());
  engine::RectTransform::Of(caption).SetSizeDelta({200, 100});
  caption.AddComponent<engine::Image>();
  rt.Tick(1.0 / 60.0);

  struct Case {
    const char* name;
    PressResult result;
    int clicks;
  };
  const Case cases[] = {
      {"BtnFree", PressResult::Pressed, 1},       {"BtnOff", PressResult::NotInteractable, 0},
      {"BtnHidden", PressResult::NotFound, 0},    {"BtnUnder", PressResult::Covered, 0},
      {"NoSuchButton", PressResult::NotFound, 0}, {"BtnTwin", PressResult::Pressed, 1},
      {"BtnAway", PressResult::OffScreen, 0},     {"BtnOwnCover", PressResult::Covered, 0},
      {"BtnCaptioned", PressResult::Pressed, 1},
  };
  for (const Case& c : cases) {
    clicks = 0;
    EXPECT_EQ(Reach(rt, c.name), c.result) << c.name;
    const PressResult result = PressButton(rt, c.name);
    EXPECT_EQ(result, c.result) << c.name << ": " << Describe(result);
    rt.Tick(1.0 / 60.0);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

}  // namespace
}  // namespace app
