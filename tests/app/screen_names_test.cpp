// The names the autoplay bot, scripted presses and the window's keys look up
// are the names the screens are built with: walked through the real scenes and
// popup templates, every name the bot presses belongs, where it presses it, to
// a button a finger can reach (active, interactable, on the screen, on top).
// (The README's own presses are checked with its examples, readme_examples_test.)
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/bot_finger.h"
#include "app/button_presser.h"
#include "content/names/admin_names.h"
#include "content/names/home_names.h"
#include "content/names/hud_names.h"
#include "content/names/level_end_names.h"
#include "content/names/pause_names.h"
#include "content/names/shop_names.h"
#include "content/scenes.h"
#include "engine/ui/input_field.h"
#include "game/data/user_data_constants.h"
#include "game/screens/admin_popup.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/game_lose_popup.h"
#include "game/screens/game_win_popup.h"
#include "game/screens/home_panel.h"
#include "game/screens/in_game_shop_popup.h"
#include "game/screens/lucky_spin_popup.h"
#include "game/screens/pause_popup.h"
#include "game/screens/setting_popup.h"
#include "game/session/on_game_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "tests/content/support/whole_game.h"

namespace {

namespace names = content::names;
using app::PressResult;

struct ScreenNames : content_testing::WholeGame {
  ScreenNames() {
    content::RegisterContent(rt);
    // Short ads: the end popups' interstitials are soon over.
    platform::SimulatedAdNetwork::Of(rt)->behaviour.watchSeconds = 0.1;
  }

  // From the start scene at level `level` to the home screen, uncovered.
  void StartAtHome(int level) {
    rt.prefs().SetInt(USER_DATA::CurrentLevel, level);
    ASSERT_TRUE(rt.scenes().Load(content::kStartScene));
    ASSERT_TRUE(Until([&] { return HomePanel::Exists() && !app::ScreensCovered(rt); }, 20.0));
    Seconds(1.0);
  }
  // Into the level through PLAY and the loadout's free start.
  void StartLevel() {
    Press(names::home::kPlay);
    ASSERT_TRUE(Until([&] { return LoadoutSettled(); }, 20.0)) << "no loadout popup";
    Press(names::loadout::kFreeStart);
    ASSERT_TRUE(Until([&] { return !BuyItemPopup::instance() && rt.clock().timeScale() == 1.0f; }));
  }
  bool LoadoutSettled() {
    const BuyItemPopup* popup = BuyItemPopup::instance();
    return popup && rt.clock().timeScale() == 0.0f && !app::ScreensCovered(rt) &&
           popup->window->transform().localScale().x >= 1.0f;
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) Frame();
  }
  // A popup's slide or growth (0.3 s) is over.
  void Settle() { Seconds(0.6); }

  // Presses `name` as the bot does and lets the click happen.
  void Press(const char* name) {
    const PressResult result = app::PressButton(rt, name);
    ASSERT_EQ(result, PressResult::Pressed) << name << " is " << app::Describe(result);
    Frame();
  }
  // Each of `names` is a button a finger could press now.
  void ExpectReachable(const char* where, std::initializer_list<const char*> buttons) {
    for (const char* name : buttons) {
      EXPECT_EQ(app::Reach(rt, name), PressResult::Pressed)
          << name << " on " << where << " is " << app::Describe(app::Reach(rt, name));
    }
  }
};

// The home screen, the skin shop (with an item on offer), the settings and the
// admin login, each reached through the buttons the bot and the README press.
TEST_F(ScreenNames, TheHomeScreenAndItsPopupsHaveTheNamedButtons) {
  StartAtHome(0);
  ExpectReachable("the home screen", {names::home::kPlay, names::home::kSkin, names::home::kVideo,
                                      names::top_bar::kSetting, names::top_bar::kAdmin});

  Press(names::home::kSkin);
  Settle();
  ASSERT_NE(InGameShopPopup::instance(), nullptr);
  ExpectReachable("the skin shop", {names::shop::kSkinTab, names::shop::kPetTab, names::shop::kClose});
  // The first tap selects what is worn; a later one an item on offer.
  InGameShopPopup& shop = *InGameShopPopup::instance();
  for (std::size_t i = 0; i < shop.listSkinUI.size() && app::Reach(rt, names::shop::kBuy) != PressResult::Pressed;
       ++i) {
    ASSERT_EQ(app::PressButtonOn(rt, shop.listSkinUI[i]->sceneObject()), PressResult::Pressed);
    Frame();
  }
  ExpectReachable("the skin shop with an item on offer", {names::shop::kTry, names::shop::kBuy});
  Press(names::shop::kClose);
  Settle();

  Press(names::top_bar::kSetting);
  Settle();
  ASSERT_NE(SettingPopup::instance(), nullptr);
  ExpectReachable("the settings",
                  {names::sound_toggles::kMusic, names::sound_toggles::kVibrate, names::settings::kPolicy,
                   names::settings::kSupport, names::settings::kRateUs, names::settings::kClose});
  Press(names::settings::kClose);
  Settle();

  for (int i = 0; i < 21; ++i) Press(names::top_bar::kAdmin);
  Settle();
  ASSERT_NE(AdminPopup::instance(), nullptr);
  ExpectReachable("the admin login", {names::admin::kLogin, names::admin::kClose});
  const engine::SceneObject* field = rt.FindObject(names::admin::kPassword);
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->GetComponent<engine::InputField>(), nullptr);
  EXPECT_TRUE(field->GetComponent<engine::InputField>()->interactable());
}

// The loadout, the HUD with the pause button (and the window's Escape key
// presses that name), the pause popup, and the end of a won fifth level: the
// win popup and the lucky spin.
TEST_F(ScreenNames, ALevelAndItsWinHaveTheNamedButtons) {
  StartAtHome(4);
  Press(names::home::kPlay);
  ASSERT_TRUE(Until([&] { return LoadoutSettled(); }, 20.0)) << "no loadout popup";
  ExpectReachable("the loadout",
                  {names::loadout::kFreeStart, names::loadout::kTwoBombStart, names::loadout::kSkillStart});
  Press(names::loadout::kFreeStart);
  ASSERT_TRUE(Until([&] { return !BuyItemPopup::instance() && rt.clock().timeScale() == 1.0f; }));

  ExpectReachable("the HUD",
                  {names::top_bar::kPause, names::hud::kSkill, names::hud::kBombIceSkill, names::hud::kBombFireSkill});
  Press(names::top_bar::kPause);
  Settle();
  ASSERT_NE(PausePopup::instance(), nullptr);
  ExpectReachable("the pause popup", {names::pause::kResume, names::pause::kRetry, names::pause::kHome,
                                      names::sound_toggles::kMusic, names::sound_toggles::kVibrate});
  Press(names::pause::kResume);
  ASSERT_TRUE(Until([&] { return !PausePopup::instance(); }));

  OnGameManager::Instance().GameCompleted();
  // Next slides in last, after the claim video and the interstitial.
  ASSERT_TRUE(Until([&] {
    return GameWinPopup::instance() && GameWinPopup::instance()->isReady && !app::ScreensCovered(rt) &&
           app::Reach(rt, names::win::kNext) == PressResult::Pressed;
  }));
  ExpectReachable("the win popup", {names::win::kClaimByVideo, names::win::kNext});
  Press(names::win::kNext);
  ASSERT_TRUE(Until([&] {
    const LuckySpinPopup* spin = LuckySpinPopup::instance();
    return spin && spin->window->transform().localScale().x >= 1.0f;
  }));
  ExpectReachable("the lucky spin", {names::lucky_spin::kTurn});
  Press(names::lucky_spin::kTurn);
  ASSERT_TRUE(Until([&] { return LuckySpinPopup::instance()->prizeHint->activeInHierarchy(); }, 8.0));
  ExpectReachable("the lucky spin's prize", {names::lucky_spin::kPrize});
}

TEST_F(ScreenNames, ALostLevelHasTheNamedButtons) {
  StartAtHome(0);
  StartLevel();
  OnGameManager::Instance().GameOver();
  ASSERT_TRUE(Until([&] { return GameLosePopup::instance() && GameLosePopup::instance()->isReady; }));
  ASSERT_TRUE(Until([&] { return !app::ScreensCovered(rt); }));
  Settle();
  ExpectReachable("the lose popup", {names::lose::kRetry, names::lose::kNoThanks});
}

}  // namespace
