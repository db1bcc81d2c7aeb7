#include <gtest/gtest.h>

#include <string>

#include "content/popups/message_popups.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/popup_names.h"

namespace {

engine::SceneObject* Find(engine::SceneObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (engine::Transform* child : root.transform().children()) {
    if (engine::SceneObject* found = Find(child->sceneObject(), name)) return found;
  }
  return nullptr;
}

// Popups dim the whole screen but keep their window in the safe area: on a
// phone whose notch covers the top 400 pixels, every popup's window stays
// below it and its background still reaches the top edge.
TEST(PopupSafeArea, WindowsKeepClearOfTheNotchBackgroundsDoNot) {
  engine::Runtime rt;
  rt.device().mobilePlatform = true;
  rt.device().screenWidth = 1080;
  rt.device().screenHeight = 1920;
  rt.device().safeArea = {0, 0, 1080, 1520};
  content::RegisterMessagePopups(rt);
  engine::SceneObject& canvas = rt.CreateObject("PopupCanvas");
  canvas.AddComponent<engine::Canvas>().SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);

  for (const char* name : {CONFIG_POPUP::Message_Popup, CONFIG_POPUP::SMALLMESSAGEPOPUP, CONFIG_POPUP::EXITPOPUP,
                           CONFIG_POPUP::FORCEUPDATE}) {
    SCOPED_TRACE(name);
    engine::SceneObject* popup = rt.resources().Instantiate(std::string("Popups/") + name, &canvas);
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 60; ++i) rt.Tick(1.0 / 60.0);  // the opening animation has ended
    engine::SceneObject* window = Find(*popup, "Window");
    ASSERT_NE(window, nullptr);
    // The window is laid out in a panel over exactly the safe area.
    const engine::Transform* panel = window->transform().parent();
    ASSERT_NE(panel, nullptr);
    const auto corners = engine::RectTransform::Of(panel->sceneObject()).WorldCorners();  // bl, tl, tr, br; y up
    EXPECT_FLOAT_EQ(corners[0].y, 0.0f);
    EXPECT_FLOAT_EQ(corners[1].y, 1520.0f);
    EXPECT_FLOAT_EQ(corners[2].x, 1080.0f);
    const auto own = engine::RectTransform::Of(*window).WorldCorners();
    EXPECT_LE(own[1].y, 1520.0f);
    engine::SceneObject* background = Find(*popup, "BackGround");
    if (background) {
      EXPECT_FLOAT_EQ(engine::RectTransform::Of(*background).WorldCorners()[1].y, 1920.0f);
    }
    rt.Destroy(*popup);
    rt.Tick(1.0 / 60.0);
  }
}

}  // namespace
