#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "content/names/hud_names.h"
#include "content/names/pause_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/ui_helper.h"
#include "game/data/user_data_constants.h"
#include "game/screens/pause_popup.h"
#include "game/screens/setting_popup.h"
#include "game/screens/top_ui.h"
#include "platform/sdl/sdl_input.h"
#include "support/screens_stage.h"
#include "tests/platform/support/sdl_events.h"

namespace {

using content_testing::ScreensStage;

constexpr double kAnimation = 0.3;

struct PauseStage : ScreensStage {
  // Unscaled seconds, in frames: popups animate while the level is paused.
  void Wait(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  bool PauseButtonShown() const { return rt.FindObject(content::names::top_bar::kPause) != nullptr; }
  std::string SpriteOf(const char* button) const {
    engine::SceneObject* o = rt.FindObject(button);
    return o ? o->GetComponent<engine::Image>()->sprite() : "";
  }
  // Escape, as the window passes it on: the back key, which pauses a level
  // with no popup open and resumes it from the pause popup.
  void PressEscape() {
    platform::SdlInput window(rt);
    window.Handle(platform_testing::KeyEvent(SDLK_ESCAPE, true), platform::Letterbox::Whole(1080, 1920), {1, 1});
    window.Handle(platform_testing::KeyEvent(SDLK_ESCAPE, false), platform::Letterbox::Whole(1080, 1920), {1, 1});
    rt.Tick(kFrame);
  }
  // The ad's interstitial session records, as the offline telemetry link logs them.
  std::vector<nlohmann::json> AdLogs() const {
    std::vector<nlohmann::json> found;
    const auto lines = log.Lines();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].text == "CSAdLog") found.push_back(nlohmann::json::parse(lines[i + 1].text));
    }
    return found;
  }
};

// A first look: Escape presses the HUD's real pause button, which pauses the
// level and opens the popup; it grows in on unscaled time while the level
// stands still, and its resume button closes it and lets the level go on.
TEST_F(PauseStage, EscapePausesAndResumeGoesOn) {
  StartLevel(4);
  PressEscape();
  PausePopup* popup = PausePopup::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(manager->IsPausing());
  EXPECT_EQ(rt.clock().timeScale(), 0.0f);
  EXPECT_EQ(popup->txtLevel->text(), "Level 5");
  EXPECT_FALSE(PauseButtonShown());
  EXPECT_EQ(rt.FindObject("BtnSetting"), nullptr);

  Wait(kAnimation);
  EXPECT_EQ(popup->window->transform().localScale().x, 1.0f);

  Tap("BtnClose");
  EXPECT_EQ(clicks(), 2);             // the pause button's and the close's
  EXPECT_TRUE(manager->IsPausing());  // until the popup has gone
  Wait(kAnimation);
  EXPECT_EQ(PausePopup::instance(), nullptr);
  EXPECT_TRUE(manager->IsPlaying());
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);
  EXPECT_TRUE(PauseButtonShown());
  EXPECT_EQ(rt.FindObject("BtnSetting"), nullptr);
}

// A tap on a button is the button's: with a bomb in hand, pausing and resuming
// with their buttons throws nothing; the next finger lifted on the arena throws.
TEST_F(PauseStage, TapsOnButtonsAreNoThrows) {
  StartLevel(0);
  HoldABomb();
  Tap(content::names::top_bar::kPause);
  ASSERT_NE(PausePopup::instance(), nullptr);
  EXPECT_TRUE(Physical().isHoldBomb);
  Wait(kAnimation);
  Tap(content::names::pause::kResume);
  Wait(kAnimation);
  ASSERT_TRUE(manager->IsPlaying());
  EXPECT_TRUE(Physical().isHoldBomb);
  Release();
  EXPECT_FALSE(Physical().isHoldBomb);
}

// Buttons answer while the popup is still growing in, as they do once it is
// in place; once its close has begun, another close is ignored, so the level
// resumes once and one click plays.
TEST_F(PauseStage, TapsDuringTheAnimations) {
  StartLevel(0);
  PressEscape();
  Wait(0.1);
  const engine::Vec3 growing = PausePopup::instance()->window->transform().localScale();
  ASSERT_GT(growing.x, 0.0f);
  ASSERT_LT(growing.x, 1.0f);
  const int before = clicks();
  Tap("BtnClose");
  EXPECT_EQ(clicks(), before + 1);
  Wait(0.1);  // shrinking again
  Tap("BtnClose");
  EXPECT_EQ(clicks(), before + 1);
  Wait(kAnimation);
  EXPECT_EQ(PausePopup::instance(), nullptr);
  EXPECT_TRUE(manager->IsPlaying());
}

// Both popups flip and store their setting at once and show it on the
// button's sprite; every pause-popup toggle clicks, the settings popup's
// music toggle does not (its vibration toggle does).
TEST_F(PauseStage, SoundAndVibrationToggles) {
  StartLevel(0);
  struct Case {
    const char* popup;
    const char* button;
    bool sound;  // else vibration
    int clicks;  // for each tap that sound stays on through
  };
  const Case cases[] = {{POPUP_NAME::Pause, "BtnMusic", true, 1},
                        {POPUP_NAME::Pause, "BtnVibrate", false, 1},
                        {POPUP_NAME::Setting, "BtnMusic", true, 0},
                        {POPUP_NAME::Setting, "BtnVibrate", false, 1}};
  GlobalData& settings = DataManager::Global();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.popup) + " " + c.button);
    auto setting = [&] { return c.sound ? settings.IsSoundOn() : settings.IsVibrate(); };
    const std::string on = c.sound ? "ui/sound" : "ui/vibrate";
    const std::string off = c.sound ? "ui/sound_muted" : "ui/vibrate_silent";
    ASSERT_NE(ZKSDK::UI::UIHelper::ShowPopUp(c.popup), nullptr);
    Wait(kAnimation);
    ASSERT_TRUE(setting());
    EXPECT_EQ(SpriteOf(c.button), on);
    for (const bool expected : {false, true}) {
      const int before = clicks();
      Tap(c.button);
      EXPECT_EQ(setting(), expected);
      EXPECT_EQ(rt.prefs().GetInt(c.sound ? GLOBAL_DATA::IsSoundOn : GLOBAL_DATA::IsVibrate, -1), expected ? 1 : 0);
      EXPECT_EQ(SpriteOf(c.button), expected ? on : off);
      // A click plays before the setting flips: none while sound is off.
      const bool soundWasOn = !c.sound || !expected;
      EXPECT_EQ(clicks() - before, soundWasOn ? c.clicks : 0);
    }
    if (PausePopup* p = PausePopup::instance()) p->Close();
    if (SettingPopup* p = SettingPopup::instance()) p->Close();
    Wait(kAnimation);
  }
}

// Sound off in the pause popup fades the music out over about a second and
// rewinds it; on again, it fades in to 0.7, all while the level is paused.
TEST_F(PauseStage, TheSoundToggleFadesTheMusic) {
  StartLevel(0);
  music->SetupAudioMusic(MUSIC_TYPE::GAME);
  music->SmoothPlay(0.0f);
  Wait(1.0);
  PressEscape();
  Wait(kAnimation);
  const float playing = music->GetVolume();
  ASSERT_GT(playing, 0.0f);
  Tap("BtnMusic");
  Wait(0.5);
  EXPECT_GT(music->GetVolume(), 0.0f);
  EXPECT_LT(music->GetVolume(), playing);
  Wait(0.6);
  EXPECT_EQ(music->GetVolume(), 0.0f);
  EXPECT_LT(music->GetPosition(), 0.2f);  // rewound, and playing on silently

  Tap("BtnMusic");
  Wait(1.1);
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.7f);
  EXPECT_TRUE(music->IsPlaying());
}

// Retry and home both leave through the interstitial "iad_pause_retry": with
// one loaded the scene change waits for it to close, with none it starts at
// once. Time runs again first, since the loading counts physics steps.
struct LeaveCase {
  const char* button;
  bool interstitial;
  const char* scene;
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.button << (c.interstitial ? " after an interstitial" : " without one");
}
struct PauseLeave : PauseStage, ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PauseLeave, ThroughTheInterstitial) {
  const LeaveCase& c = GetParam();
  ads->behaviour.interstitialReady = c.interstitial;  // read by the first load, on the first frame
  StartLevel(3);
  PressEscape();
  Wait(kAnimation);
  const int loads = rt.scenes().loadCount();
  Tap(c.button);
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);
  LoadingPanel& loading = LoadingPanel::Instance();
  if (c.interstitial) {
    EXPECT_FALSE(loading.IsChangingScene());
    Wait(0.2);
    ASSERT_TRUE(ads->showing().has_value());
    ASSERT_EQ(AdLogs().size(), 1u);
    EXPECT_EQ(AdLogs()[0]["type"], "Interstitial");
    EXPECT_EQ(AdLogs()[0]["adWhere"], "iad_pause_retry");
    EXPECT_EQ(AdLogs()[0]["level"], 3);
    ASSERT_TRUE(Until([&] { return !ads->showing(); }, 3.0));
    EXPECT_FALSE(loading.IsChangingScene());
    Frames(2);  // the closed event, then its callback
  }
  EXPECT_TRUE(loading.IsChangingScene());
  ASSERT_TRUE(Until([&] { return rt.scenes().loadCount() > loads; }, 3.0));
  EXPECT_EQ(rt.scenes().activeScene(), c.scene);
  EXPECT_EQ(PausePopup::instance(), nullptr);  // gone with its scene
}

INSTANTIATE_TEST_SUITE_P(RetryAndHome, PauseLeave,
                         ::testing::Values(LeaveCase{"BtnRetry", true, "Game"}, LeaveCase{"BtnRetry", false, "Game"},
                                           LeaveCase{"BtnHome", true, "Home"}, LeaveCase{"BtnHome", false, "Home"}),
                         [](const ::testing::TestParamInfo<LeaveCase>& p) {
                           return std::string(p.param.button + 3) +
                                  (p.param.interstitial ? "AfterAnInterstitial" : "WithoutOne");
                         });

// An interstitial that reports success and then fails to show never closes:
// the popup stays, nothing loads, and a second tap tries again.
TEST_F(PauseStage, AnInterstitialThatFailsToShowLeavesThePopupToTryAgain) {
  StartLevel(0);
  PressEscape();
  Wait(kAnimation);
  ads->behaviour.showFails = true;
  const int loads = rt.scenes().loadCount();
  Tap("BtnRetry");
  Wait(2.0);
  EXPECT_EQ(rt.scenes().loadCount(), loads);
  EXPECT_FALSE(LoadingPanel::Instance().IsChangingScene());
  ASSERT_NE(PausePopup::instance(), nullptr);

  ads->behaviour.showFails = false;
  ads->LoadInterstitial();
  Frames(2);
  Tap("BtnRetry");
  ASSERT_TRUE(Until([&] { return rt.scenes().loadCount() > loads; }, 4.0));
  EXPECT_EQ(rt.scenes().activeScene(), "Game");
}

}  // namespace
