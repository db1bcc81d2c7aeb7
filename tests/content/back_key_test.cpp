// Escape as the back key, pressed in the window on the real screens: each
// popup kind answers it as its own close or resume button would, or not at
// all when it waits for a choice; with no popup the home screen asks whether
// to quit and a level pauses.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/runtime/quit_request.h"
#include "engine/runtime/run_scoped.h"
#include "framework/ui/exit_pop_up.h"
#include "framework/ui/force_update.h"
#include "framework/ui/popup_base.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/ui_helper.h"
#include "game/actors/player_modelling.h"
#include "game/data/user_data_constants.h"
#include "game/screens/admin_popup.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/game_lose_popup.h"
#include "game/screens/game_win_popup.h"
#include "game/screens/in_game_shop_popup.h"
#include "game/screens/message_popup.h"
#include "game/screens/pause_popup.h"
#include "game/screens/setting_popup.h"
#include "game/screens/show_enough_currency.h"
#include "game/screens/top_ui.h"
#include "game/session/on_game_manager.h"
#include "support/window_player.h"

namespace {

using ZKSDK::UI::TopmostOpenPopup;

struct BackKey : content_testing::WindowPlayer {
  BackKey() {
    EXPECT_TRUE(Until([&] { return OnHomeScreen(); }));
  }

  bool FigureShown() { return HomePanel::Instance().playerModelling->sceneObject().activeInHierarchy(); }
  // The shop over the home screen with its 300-coin skin selected.
  InGameShopPopup& ShopOnTheSkinFor300() {
    Click(*HomePanel::Instance().btnSkin);
    Settle();
    InGameShopPopup& shop = *InGameShopPopup::instance();
    Click(*shop.listSkinUI.at(1));  // the first tap selects what is worn
    Click(*shop.listSkinUI.at(1));
    return shop;
  }
  // PLAY, through the loading screen (Escape meanwhile asks nothing), to the
  // level's loadout.
  BuyItemPopup& Loadout() {
    Click(*HomePanel::Instance().btnPlay);
    EXPECT_TRUE(LoadingPanel::Instance().IsShown());
    Escape();
    EXPECT_EQ(ZKSDK::UI::ExitPopUp::instance(), nullptr);
    EXPECT_TRUE(Until([&] { return BuyItemPopup::instance() && !LoadingPanel::Instance().IsShown(); }));
    Settle();
    return *BuyItemPopup::instance();
  }
};

// A first look: with nothing open, Escape on the home screen asks whether to
// quit; Escape again is its "no"; its "yes" asks the application to quit.
TEST_F(BackKey, OnTheHomeScreenItAsksWhetherToQuit) {
  Escape();
  ASSERT_NE(ZKSDK::UI::ExitPopUp::instance(), nullptr);
  Settle();
  Escape();
  Settle();
  EXPECT_EQ(ZKSDK::UI::ExitPopUp::instance(), nullptr);
  EXPECT_FALSE(engine::RunScoped<engine::QuitRequest>(rt).requested);

  Escape();
  Settle();
  Click(*ZKSDK::UI::ExitPopUp::instance()->yesButton);
  EXPECT_TRUE(engine::RunScoped<engine::QuitRequest>(rt).requested);
}

// Every popup with a close button closes on Escape as that button closes it
// (the settings and the shop give the home screen its figure back), and the
// home screen is as it was.
TEST_F(BackKey, EachClosablePopupClosesAsItsCloseButtonWould) {
  struct Case {
    const char* popup;
    std::function<void()> open;
    std::function<bool()> isOpen;
  };
  auto show = [](const char* name) { return [name] { ZKSDK::UI::UIHelper::ShowPopUp(name); }; };
  const Case cases[] = {
      {"settings", [&] { Click(*TopUI::Instance().btnSetting); }, [] { return SettingPopup::instance() != nullptr; }},
      {"shop", [&] { Click(*HomePanel::Instance().btnSkin); }, [] { return InGameShopPopup::instance() != nullptr; }},
      {"admin",
       [&] {
         for (int i = 0; i < 21; ++i) Click(*TopUI::Instance().btnAdmin);
       },
       [] { return AdminPopup::instance() != nullptr; }},
      {"message", [] { ZKSDK::UI::UIHelper::ShowMessage("Saved", true); },
       [] { return MessagePopup::instance() != nullptr; }},
      {"update", show(CONFIG_POPUP::FORCEUPDATE), [] { return ZKSDK::UI::ForceUpdate::instance() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    c.open();
    Settle();
    ASSERT_TRUE(c.isOpen());
    Escape();
    Settle();
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(TopmostOpenPopup(rt), nullptr);
    EXPECT_TRUE(FigureShown());
    EXPECT_TRUE(TopUI::Instance().btnSetting->sceneObject().activeSelf());
  }
}

// Two popups, the not-enough offer over the shop: Escape held down (the key
// repeating) closes the top one only; the next press closes the shop.
TEST_F(BackKey, HeldDownItClosesOnePopupPerPress) {
  InGameShopPopup& shop = ShopOnTheSkinFor300();
  Click(*shop.btnBuyMe);
  Settle();
  ASSERT_NE(ShowEnoughCurrency::instance(), nullptr);

  Key(SDLK_ESCAPE, true);
  for (int i = 0; i < 30; ++i) {
    Key(SDLK_ESCAPE, true, true);
    Frame();
  }
  Key(SDLK_ESCAPE, false);
  Settle();
  EXPECT_EQ(ShowEnoughCurrency::instance(), nullptr);
  ASSERT_EQ(InGameShopPopup::instance(), &shop);

  // Two quick presses: the second passes over the popup already on its way out.
  Click(*shop.btnBuyMe);
  Settle();
  Escape();
  Escape();
  Settle();
  EXPECT_EQ(ShowEnoughCurrency::instance(), nullptr);
  EXPECT_EQ(InGameShopPopup::instance(), nullptr);
  EXPECT_EQ(ZKSDK::UI::ExitPopUp::instance(), nullptr);
}

// In a level: the loadout waits for its choice; with no popup Escape pauses
// (the pause button's press) and the pause popup resumes on it; the end of a
// level waits for its choice too. Nothing answers while the loading screen
// covers the screens.
TEST_F(BackKey, InALevel) {
  BuyItemPopup& loadout = Loadout();
  Escape();
  Settle();
  EXPECT_EQ(BuyItemPopup::instance(), &loadout);
  EXPECT_FALSE(loadout.closing());
  EXPECT_EQ(rt.clock().timeScale(), 0.0f);

  Click(*loadout.btnNormalBomb);
  Settle();
  OnGameManager& session = OnGameManager::Instance();
  ASSERT_EQ(rt.clock().timeScale(), 1.0f);
  Escape();
  ASSERT_NE(PausePopup::instance(), nullptr);
  EXPECT_TRUE(session.IsPausing());
  Settle();
  Escape();
  Settle();
  EXPECT_EQ(PausePopup::instance(), nullptr);
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);

  session.GameOver();
  ASSERT_TRUE(Until([&] { return GameLosePopup::instance() && GameLosePopup::instance()->isReady; }));
  Escape();
  Settle();
  ASSERT_NE(GameLosePopup::instance(), nullptr);
  EXPECT_FALSE(GameLosePopup::instance()->closing());
}

}  // namespace
