#include "game/screens/video_button_ui.h"

#include <gtest/gtest.h>

#include "support/hud_fixture.h"

namespace {

// A video-offer button with its cover laid over it (a child, so drawn on top).
struct VideoButtonUiTest : game_testing::HudFixture {
  engine::Button* video = nullptr;
  engine::Button* cover = nullptr;
  int videoClicks = 0;

  void BuildVideoButton() {
    engine::ConstructionScope scope(rt);
    engine::SceneObject& o = rt.CreateObject("BtnVideo", canvas);
    engine::RectTransform::Of(o).SetSizeDelta({200, 100});
    o.AddComponent<engine::Image>();
    video = &o.AddComponent<engine::Button>();
    video->onClick.AddListener([this] { ++videoClicks; });
    engine::SceneObject& c = rt.CreateObject("BtnDisable", &o);
    engine::RectTransform::Of(c).SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(c).SetSizeDelta({0, 0});
    c.AddComponent<engine::Image>();
    cover = &c.AddComponent<engine::Button>();
    auto& check = o.AddComponent<VideoButtonUI>();
    check.btnVideo = video;
    check.btnDisable = cover;
  }
};

// With no video to show, the cover is up from the start and takes the tap;
// the check comes again every 50 fixed steps' worth of frames (1 s at the
// 0.02 s step, whatever the frame time), and lifts the cover once a video is
// there.
TEST_F(VideoButtonUiTest, CoverSwallowsTapsUntilAVideoIsAvailable) {
  ads->behaviour.rewardedReady = false;
  BuildVideoButton();
  EXPECT_TRUE(Shown(cover));

  const int channel = sound->channel;
  Tap(*video);
  EXPECT_EQ(videoClicks, 0);
  EXPECT_EQ(ClicksSince(channel), 1);  // the cover's own click

  ads->behaviour.rewardedReady = true;
  for (int i = 0; i < 45; ++i) rt.Tick(0.1);  // 4.5 s, but only 45 steps' worth
  EXPECT_TRUE(Shown(cover));
  for (int i = 0; i < 6; ++i) rt.Tick(0.1);
  EXPECT_FALSE(Shown(cover));
  Tap(*video);
  EXPECT_EQ(videoClicks, 1);
}

TEST_F(VideoButtonUiTest, AdminsNeverSeeTheCover) {
  ads->behaviour.rewardedReady = false;
  global->SetIsAdmin(true);
  BuildVideoButton();
  EXPECT_FALSE(Shown(cover));
  Tap(*video);
  EXPECT_EQ(videoClicks, 1);

  // Checked again each time it is enabled.
  global->SetIsAdmin(false);
  video->sceneObject().SetActive(false);
  video->sceneObject().SetActive(true);
  EXPECT_TRUE(Shown(cover));
}

}  // namespace
