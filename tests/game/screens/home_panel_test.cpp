#include "game/screens/home_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/config/remote_config.h"
#include "support/hud_fixture.h"

namespace {

using engine::LogLevel;
using game_testing::HudFixture;
using Names = std::vector<std::string>;

// The home panel over the HUD fixture's top bar, ad manager and music, with a
// video button, its caption and a level text (the figure is the content
// test's). The reward table is set per test.
struct HomePanelTest : HudFixture {
  HomePanel* home = nullptr;

  void SetTable(const std::vector<int>& values) {
    auto& table = RemoteConfig::Instance().rewardVideoCurrencyData;
    table.Clear();
    for (std::size_t i = 0; i < values.size(); ++i)
      ASSERT_TRUE(table.Add(static_cast<int>(i) + 1, {static_cast<int>(i) + 1, values[i]}));
  }

  void MakePanel() {
    engine::ConstructionScope scope(rt);
    engine::SceneObject& o = rt.CreateObject("HomeCanvas", canvas);
    home = &o.AddComponent<HomePanel>();
    engine::SceneObject& video = rt.CreateObject("BtnVideo", &o);
    engine::RectTransform::Of(video).SetSizeDelta({100, 100});
    engine::RectTransform::Of(video).SetAnchoredPosition({-300, -500});
    video.AddComponent<engine::Image>();
    home->btnVideo = &video.AddComponent<engine::Button>();
    home->textCurrencyAds = &rt.CreateObject("Reward", &video).AddComponent<engine::Text>();
    home->txtLevel = &rt.CreateObject("TxtLevel", &o).AddComponent<engine::Text>();
  }

  std::string Caption() const { return home->textCurrencyAds->text(); }
  Names VideoEvents() const { return analytics.NamesStartingWith("rad_h_currency"); }
};

// The k-th video offers entry min(k, N - 1): entry 0 first, then one step up
// per paid video, and the last entry from then on. A stored count below 0
// (a tampered store) offers the first entry.
TEST_F(HomePanelTest, TheOfferClimbsTheTableAndTheLastEntryRepeats) {
  struct Case {
    std::vector<int> table;
    int watched;
    int index;
    std::string caption;
  };
  const Case cases[] = {
      {{100, 200, 300}, 0, 0, "+100"},
      {{100, 200, 300}, 1, 1, "+200"},
      {{100, 200, 300}, 3, 2, "+300"},
      {{100, 200, 300}, 40, 2, "+300"},
      {{100, 200, 300}, -5, 0, "+100"},
      {{75}, 0, 0, "+75"},
      {{75}, 9, 0, "+75"},
  };
  MakePanel();
  for (const Case& c : cases) {
    SetTable(c.table);
    user->SetTimeSawReward(c.watched);
    home->SetupVideoRewardButton();
    EXPECT_EQ(home->tmpRewardVideo(), c.index) << c.watched;
    EXPECT_EQ(Caption(), c.caption) << c.watched;
  }
}

// A paid video: the request and complete events with the level, the coins
// fly, and only 2 s later is the reward stored, the count raised and the
// caption moved on to the next entry.
TEST_F(HomePanelTest, APaidVideoReachesTheStoredCurrencyTwoSecondsLater) {
  SetTable({100, 200, 300});
  user->SetCurrency(50);
  user->SetCurrentLevel(6);
  MakePanel();
  Frame();
  ASSERT_EQ(Caption(), "+100");

  Tap(*home->btnVideo);
  EXPECT_EQ(VideoEvents(), (Names{"rad_h_currency_request"}));
  EXPECT_EQ(analytics.Level("rad_h_currency_request"), 6);
  for (int i = 0; i < 600 && VideoEvents().size() < 2; ++i) Frame();
  ASSERT_EQ(VideoEvents(), (Names{"rad_h_currency_request", "rad_h_currency_complete"}));
  EXPECT_EQ(analytics.Level("rad_h_currency_complete"), 6);

  Seconds(1.9);
  EXPECT_EQ(user->Currency(), 50);
  EXPECT_EQ(user->TimeSawReward(), 0);
  Seconds(0.2);
  EXPECT_EQ(user->Currency(), 150);
  EXPECT_EQ(user->TimeSawReward(), 1);
  EXPECT_EQ(Caption(), "+200");
  Seconds(0.3);
  EXPECT_EQ(bar->textCurrency->text(), "150");
}

TEST_F(HomePanelTest, WithoutAVideoOnlyTheFailEventIsSent) {
  SetTable({100, 200});
  ads->behaviour.rewardedReady = false;
  user->SetCurrency(50);
  MakePanel();
  Frame();
  Tap(*home->btnVideo);
  Seconds(3.0);
  EXPECT_EQ(VideoEvents(), (Names{"rad_h_currency_request", "rad_h_currency_fail"}));
  EXPECT_EQ(user->Currency(), 50);
  EXPECT_EQ(user->TimeSawReward(), 0);
  EXPECT_EQ(Caption(), "+100");
}

// An empty table offers nothing: a clear error, an empty caption, and the
// video button neither asks for a video nor pays.
TEST_F(HomePanelTest, AnEmptyRewardTableOffersNothing) {
  SetTable({});
  engine::CaptureSink log;
  user->SetCurrency(50);
  MakePanel();
  Frame();
  EXPECT_EQ(log.Count(LogLevel::Error, "the video reward table has no entries"), 1);
  EXPECT_EQ(Caption(), "");
  Tap(*home->btnVideo);
  Seconds(3.0);
  EXPECT_TRUE(VideoEvents().empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "no video reward to offer"), 1);
  EXPECT_EQ(user->Currency(), 50);
}

}  // namespace
