#include "game/screens/top_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "support/hud_fixture.h"

namespace {

using game_testing::HudFixture;

struct TopUiTest : HudFixture {
  int Counter() const { return std::stoi(bar->textCurrency->text()); }
  // The counter's value at the end of each of `frames` frames.
  std::vector<int> CounterOver(int frames) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
      Frame();
      shown.push_back(Counter());
    }
    return shown;
  }
  // True once the counter animation has ended: nothing writes the counter any more.
  bool CounterIsIdle() {
    bar->textCurrency->SetText("-1");
    Frame();
    return Counter() == -1;
  }
};

// AddCurrency stores the new balance at once; the counter runs up to it over
// about 0.2 s and stops exactly on it.
TEST_F(TopUiTest, AddCurrencyStoresAtOnceAndTheCounterEndsExactlyOnTheValue) {
  user->SetCurrency(120);
  bar->SetCurrencyEndGame();
  EXPECT_EQ(Counter(), 120);

  bar->AddCurrency(50);
  EXPECT_EQ(user->Currency(), 170);
  EXPECT_GT(Counter(), 120);  // the first step is shown in the frame of the call
  const std::vector<int> shown = CounterOver(16);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_LT(shown[9], 170);   // still counting after 10 frames (1/6 s)
  EXPECT_EQ(shown[13], 170);  // there after 14 (0.23 s)
  EXPECT_EQ(shown.back(), 170);
  EXPECT_TRUE(CounterIsIdle());
}

// Each call stops the running animation, so the next one starts from the
// stored value it left; a negative amount counts down.
TEST_F(TopUiTest, CallsInQuickSuccessionStartFromTheUpdatedStoredValue) {
  user->SetCurrency(120);
  bar->AddCurrency(50);
  Frame();
  bar->AddCurrency(30);
  EXPECT_EQ(user->Currency(), 200);
  std::vector<int> shown = CounterOver(16);
  EXPECT_GE(*std::min_element(shown.begin(), shown.end()), 170);
  EXPECT_EQ(shown.back(), 200);

  bar->AddCurrency(-80);
  EXPECT_EQ(user->Currency(), 120);
  shown = CounterOver(16);
  EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
  EXPECT_EQ(shown.back(), 120);
}

TEST_F(TopUiTest, LevelCurrencyIsCountedWithoutStoringAndTheBarShowsTheStoreWhenEnabled) {
  user->SetCurrency(500);
  session->CurrencyOnGame = 40;
  bar->SetCurrencyInGame(10);
  EXPECT_EQ(CounterOver(16).back(), 50);
  EXPECT_EQ(user->Currency(), 500);

  bar->SetEnabled(false);
  bar->SetEnabled(true);
  EXPECT_EQ(Counter(), 500);
  bar->SetCurrencyInGame(0);
  bar->SetCurrencyEndGame();  // at once, and the running count does not come back
  EXPECT_EQ(Counter(), 500);
  EXPECT_TRUE(CounterIsIdle());
}

TEST_F(TopUiTest, AdminPopupOpensOnTheTwentyFirstTapAndAgainAfterTwentyOneMore) {
  for (int round = 1; round <= 2; ++round) {
    for (int tap = 0; tap < 20; ++tap) Tap(*bar->btnAdmin);
    EXPECT_EQ(opened[POPUP_NAME::Admin], round - 1);
    Tap(*bar->btnAdmin);
    EXPECT_EQ(opened[POPUP_NAME::Admin], round);
    EXPECT_EQ(bar->countAdmin, 0);
  }
}

TEST_F(TopUiTest, SettingsAndPauseButtonsOpenTheirPopups) {
  int channel = sound->channel;
  Tap(*bar->btnSetting);
  EXPECT_EQ(opened[POPUP_NAME::Setting], 1);
  EXPECT_EQ(ClicksSince(channel), 1);

  session->game_State = GAME_STATE::GAME_PLAY;
  channel = sound->channel;
  Tap(*bar->btnPause);
  EXPECT_EQ(opened[POPUP_NAME::Pause], 1);
  EXPECT_EQ(ClicksSince(channel), 1);
  EXPECT_EQ(session->game_State, GAME_STATE::GAME_PAUSE);
  EXPECT_FLOAT_EQ(rt.clock().timeScale(), 0.0f);

  bar->ActiveButtons(false, true);
  EXPECT_FALSE(Shown(bar->btnSetting.get()));
  EXPECT_TRUE(Shown(bar->btnPause.get()));
}

TEST_F(TopUiTest, FlyingCoinsWithNoCoinSpritesStillCallBackAfterTwoSeconds) {
  int calls = 0;
  bar->PlayCurrencyEffect({100, 100, 0}, {1, 1, 1}, [&calls] { ++calls; });
  Seconds(1.9);
  EXPECT_EQ(calls, 0);
  Seconds(0.2);
  EXPECT_EQ(calls, 1);
  Seconds(2.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(TopUiTest, CoinsLeaveInTurnLandOnTheIconAndPunchIt) {
  std::vector<engine::SceneObject*> coins;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& coin = rt.CreateObject("Coin", &bar->sceneObject());
    engine::RectTransform::Of(coin).SetSizeDelta({40, 40});
    coin.AddComponent<engine::Image>();
    coin.SetActive(false);
    bar->currencyIcons.emplace_back(&coin.transform());
    coins.push_back(&coin);
  }
  const engine::Vec3 start{540, 400, 0};
  const engine::Vec3 icon = bar->imgCurrency->transform().position();
  int calls = 0;
  bar->PlayCurrencyEffect(start, {2, 2, 1}, [&calls] { ++calls; });

  // The first coin leaves at once, from the start, at the given scale.
  EXPECT_TRUE(coins[0]->activeSelf());
  EXPECT_NEAR(coins[0]->transform().position().y, start.y, 1e-3f);
  EXPECT_EQ(coins[0]->transform().localScale(), (engine::Vec3{2, 2, 1}));
  Seconds(0.05);
  EXPECT_FALSE(coins[1]->activeSelf());  // waits 0.1 to 0.3 s
  EXPECT_FALSE(coins[2]->activeSelf());  // waits 0.2 to 0.6 s
  Seconds(0.3);
  EXPECT_TRUE(coins[1]->activeSelf());

  // Every coin has arrived 0.5 s after the last one left.
  Seconds(0.8);
  for (engine::SceneObject* coin : coins) {
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_NEAR(coin->transform().position().x, icon.x, 1e-2f);
    EXPECT_NEAR(coin->transform().position().y, icon.y, 1e-2f);
  }
  EXPECT_EQ(calls, 0);
  Seconds(0.9);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(bar->imgCurrency->transform().localScale(), engine::Vec3::One());  // the punch has died away
}

// The punch stops whatever else was scaling the icon and starts from 1.
TEST_F(TopUiTest, IconPunchReplacesRunningTweensAndSettlesAtOne) {
  engine::Transform& icon = bar->imgCurrency->transform();
  engine::Tweens::Of(rt).Scale(icon, 5.0f, 3.0f);
  Seconds(0.5);
  bar->ScaleIcon();
  // A quarter of the way in, the single swing is on its way out: the scale
  // grows from 1 by part of the strength (1.05, 1.05, 1), not toward 5.
  Seconds(0.25);
  EXPECT_GT(icon.localScale().x, 1.1f);
  EXPECT_LT(icon.localScale().x, 2.05f);
  Seconds(1.0);
  EXPECT_EQ(icon.localScale(), engine::Vec3::One());
}

}  // namespace
