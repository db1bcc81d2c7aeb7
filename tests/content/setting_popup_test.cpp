#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/names/pause_names.h"
#include "engine/ui/text.h"
#include "game/actors/player_modelling.h"
#include "game/data/language_setting.h"
#include "game/screens/home_panel.h"
#include "game/screens/language_selection_popup.h"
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

// The language row names the language in use in its own words and opens the
// list of languages; a tap there rewrites every caption at once (the popup
// itself, the home screen behind it), stores the choice and closes the list.
TEST_F(HomeSettings, TheLanguageRowSwitchesEveryCaptionAndIsStored) {
  namespace names = content::names;
  Tap("BtnSetting");
  Frames(20);
  SettingPopup* settings = SettingPopup::instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->textLanguage->text(), "English");
  const engine::Text* play =
      HomePanel::Instance().btnPlay->sceneObject().transform().GetChild(0).sceneObject().GetComponent<engine::Text>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->text(), "PLAY");

  Tap(names::settings::kLanguage);
  Frames(20);
  LanguageSelectionPopup* list = LanguageSelectionPopup::instance();
  ASSERT_NE(list, nullptr);
  std::vector<std::string> every;
  for (const engine::StringTable& table : rt.localization().tables()) every.push_back(table.language());
  EXPECT_EQ(list->languages, every);
  Tap(names::language_selection::LanguageButton("vi"));
  EXPECT_EQ(rt.localization().current().language(), "vi");
  EXPECT_EQ(rt.prefs().GetString(language_setting::kKey), "vi");
  EXPECT_EQ(settings->textLanguage->text(), "Tiếng Việt");
  EXPECT_EQ(play->text(), "CHƠI");
  const engine::SceneObject* title = rt.FindObject("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<engine::Text>()->text(), "CÀI ĐẶT");
  Frames(20);
  EXPECT_EQ(LanguageSelectionPopup::instance(), nullptr);
  EXPECT_EQ(SettingPopup::instance(), settings);
}

}  // namespace
