#include <gtest/gtest.h>

#include "game/actors/player_modelling.h"
#include "game/screens/home_panel.h"
#include "game/screens/setting_popup.h"
#include "support/screens_stage.h"

namespace {

struct HomeSettings : content_testing::ScreensStage {
  HomeSettings() {
    EXPECT_TRUE(rt.scenes().Load("Home"));
    Frames(2);  // the home panel's first frame
  }
  bool FigureShown() const { return HomePanel::Instance().playerModelling->sceneObject().activeInHierarchy(); }
  bool Shown(const char* name) const { return rt.FindObject(name) != nullptr; }
};

// On the home screen the settings button hides the figure and both top-bar
// buttons while the popup slides in; closing shows the figure at once and,
// once the popup has slid out, the settings button alone.
TEST_F(HomeSettings, TheFigureHidesWhileTheSettingsAreOpen) {
  ASSERT_TRUE(FigureShown());
  ASSERT_TRUE(Shown("BtnSetting"));
  Tap("BtnSetting");
  ASSERT_NE(SettingPopup::instance(), nullptr);
  EXPECT_FALSE(FigureShown());
  EXPECT_FALSE(Shown("BtnSetting"));
  EXPECT_FALSE(Shown("BtnPause"));
  Frames(20);

  Tap("BtnClose");
  EXPECT_TRUE(FigureShown());
  EXPECT_FALSE(Shown("BtnSetting"));
  Frames(20);
  EXPECT_EQ(SettingPopup::instance(), nullptr);
  EXPECT_TRUE(Shown("BtnSetting"));
  EXPECT_FALSE(Shown("BtnPause"));
}

}  // namespace
