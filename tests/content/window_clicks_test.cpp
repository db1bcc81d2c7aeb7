// Clicks as the window delivers them, on the real screens: a press and its
// release belong to the one button that took the press, a quick click hits
// what is under it, and nothing falls through a popup or acts twice at any
// moment of its opening and closing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "framework/ui/exit_pop_up.h"
#include "framework/ui/popup_base.h"
#include "game/data/data_manager.h"
#include "game/data/user_data_constants.h"
#include "game/screens/admin_popup.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/game_panel.h"
#include "game/screens/in_game_shop_popup.h"
#include "game/screens/pause_popup.h"
#include "game/screens/setting_popup.h"
#include "game/screens/show_enough_currency.h"
#include "game/screens/skin_item_ui.h"
#include "game/screens/top_ui.h"
#include "support/window_player.h"

namespace {

using engine::Vec2;
using ZKSDK::UI::PopupBase;
using ZKSDK::UI::TopmostOpenPopup;

struct WindowClicks : content_testing::WindowPlayer {
  WindowClicks() {
    EXPECT_TRUE(Until([&] { return OnHomeScreen(); }));
  }

  int Currency() { return rt.prefs().GetInt(USER_DATA::Currency, 0); }
  InGameShopPopup& OpenShop() {
    Click(*HomePanel::Instance().btnSkin);
    Settle();
    return *InGameShopPopup::instance();
  }
  // The events of a click, left for the next frame.
  void QueueClick(Vec2 at) {
    Mouse(SDL_MOUSEMOTION, at);
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Mouse(SDL_MOUSEBUTTONUP, at);
  }
};

// A quick click: the pointer comes from the other side of the screen and is
// pressed on a cell before the next frame; the cell is selected (the tab's
// first tap selects what is worn, as always).
TEST_F(WindowClicks, AQuickClickSelectsTheCellUnderIt) {
  InGameShopPopup& shop = OpenShop();
  Click(*shop.listSkinUI.at(3));
  ASSERT_TRUE(shop.listSkinUI.at(0)->selected());
  for (const int cell : {3, 1, 4}) {
    Mouse(SDL_MOUSEMOTION, {1070, 10});
    Frame();
    Click(*shop.listSkinUI.at(static_cast<std::size_t>(cell)));
    EXPECT_TRUE(shop.listSkinUI.at(static_cast<std::size_t>(cell))->selected()) << "cell " << cell;
  }
}

// Buy lies over the home screen's PLAY. Pressed on Buy, the button held while
// Escape closes the shop, and let go over PLAY once the shop has gone: neither
// Buy nor PLAY is clicked. Then the purchase of the Part: the coins from
// videos in the not-enough offer, the offer closed, Buy again: one click buys
// once and leads into the level once.
TEST_F(WindowClicks, AReleaseAfterThePopupHasGoneClicksNothing) {
  InGameShopPopup& shop = OpenShop();
  Click(*shop.listSkinUI.at(1));
  Click(*shop.listSkinUI.at(1));
  const Vec2 buy = CentreOf(*shop.btnBuyMe);
  ASSERT_TRUE(engine::RectTransform::Of(HomePanel::Instance().btnPlay->sceneObject()).ContainsScreenPoint(buy));
  const int loads = rt.scenes().loadCount();

  Mouse(SDL_MOUSEMOTION, buy);
  Mouse(SDL_MOUSEBUTTONDOWN, buy);
  Frame();
  Escape();
  Settle();
  ASSERT_EQ(InGameShopPopup::instance(), nullptr);
  Mouse(SDL_MOUSEBUTTONUP, buy);
  Frame();
  Seconds(1.0);
  EXPECT_EQ(rt.scenes().loadCount(), loads);
  EXPECT_FALSE(LoadingPanel::Instance().IsChangingScene());
  EXPECT_EQ(ShowEnoughCurrency::instance(), nullptr);

  InGameShopPopup& again = OpenShop();
  Click(*again.listSkinUI.at(1));
  Click(*again.listSkinUI.at(1));
  Click(*again.btnBuyMe);
  Settle();
  ASSERT_NE(ShowEnoughCurrency::instance(), nullptr);
  for (int video = 0; video < 3; ++video) {
    Click(*ShowEnoughCurrency::instance()->btnSawAds);
    ASSERT_TRUE(Until([&] { return !ads->showing(); }, 5.0));
    Seconds(1.0);
  }
  const int coins = Currency();
  ASSERT_GE(coins, 300);
  Click(*ShowEnoughCurrency::instance()->btnClose);
  Settle();
  Click(*again.btnBuyMe);
  Click(*again.btnBuyMe);  // a second quick click lands on the loading screen
  EXPECT_EQ(Currency(), coins - 300);
  EXPECT_EQ(rt.prefs().GetInt("SkinItem1", 0), 2);
  EXPECT_TRUE(Until([&] { return BuyItemPopup::instance() != nullptr; }));
  EXPECT_EQ(rt.scenes().loadCount(), loads + 1);
  EXPECT_EQ(log.Count("already changing scene"), 0);
}

// One popup kind, as the moments-by-actions table below drives it.
struct Subject {
  const char* name;
  std::function<void()> queueOpen;  // the events that open it, left for the next frame
  std::function<PopupBase*()> popup;
  std::function<engine::Button*()> close;
  std::function<engine::Button*()> other;  // another of its buttons
  std::function<void(std::function<void()>)> onClose;
  std::function<engine::Button*()> covered;  // a button of the screen under it
  std::function<bool()> coveredActed;
  bool openedByKey = false;  // a key and a click in one frame: the click goes first
};

template <class P>
Subject Kind(const char* name, std::function<void()> open, engine::Ref<engine::Button> P::*close,
             std::function<engine::Button*(P&)> other, std::function<engine::Button*()> covered,
             std::function<bool()> coveredActed) {
  return {name,
          std::move(open),
          [] { return static_cast<PopupBase*>(P::instance()); },
          [close] { return P::instance() ? (P::instance()->*close).get() : nullptr; },
          [other] { return P::instance() ? other(*P::instance()) : nullptr; },
          [](std::function<void()> f) {
            if (P* p = P::instance()) p->OnClose = std::move(f);
          },
          std::move(covered),
          std::move(coveredActed)};
}

// Each popup the home screen opens (and the pause popup of a level), at each
// moment of its life, under each action: its close button, another of its
// buttons, a click on the screen's button it covers, and Escape. Whatever
// happens the popup closes once; its buttons act until its close begins and
// never after; the button it covers never acts while it is there.
TEST_F(WindowClicks, ClicksAndKeysAtEveryMomentOfAPopup) {
  auto clickOn = [this](engine::Button* b) { return [this, b] { QueueClick(CentreOf(*b)); }; };
  const int loads = rt.scenes().loadCount();
  auto play = [] { return HomePanel::Instance().btnPlay.get(); };
  auto levelStarted = [this, loads] {
    return rt.scenes().loadCount() != loads || LoadingPanel::Instance().IsChangingScene();
  };
  TopUI& bar = TopUI::Instance();
  std::vector<Subject> subjects;
  subjects.push_back(Kind<SettingPopup>(
      "settings", clickOn(bar.btnSetting.get()), &SettingPopup::btnClose,
      [](SettingPopup& p) { return p.btnMusic.get(); }, play, levelStarted));
  subjects.push_back(Kind<InGameShopPopup>(
      "shop", clickOn(HomePanel::Instance().btnSkin.get()), &InGameShopPopup::btnClose,
      [](InGameShopPopup& p) { return p.btnPet.get(); }, play, levelStarted));
  subjects.push_back(Kind<AdminPopup>(
      "admin",
      [this, &bar] {
        for (int i = 0; i < 20; ++i) Click(*bar.btnAdmin);
        QueueClick(CentreOf(*bar.btnAdmin));
      },
      &AdminPopup::btnClose, [](AdminPopup& p) { return p.loginContent->btnLogin.get(); }, play, levelStarted));
  subjects.push_back(Kind<ZKSDK::UI::ExitPopUp>(
      "exit",
      [this] {
        Key(SDLK_ESCAPE, true);
        Key(SDLK_ESCAPE, false);
      },
      &ZKSDK::UI::ExitPopUp::noButton, [](ZKSDK::UI::ExitPopUp& p) { return p.yesButton.get(); }, play, levelStarted));
  subjects.back().openedByKey = true;

  struct Moment {
    const char* name;
    double shownFor;  // seconds after the opening frame
    bool closing;     // its close button has been clicked, 0.15 s before
  };
  const Moment moments[] = {{"as it opens", 0.0, false},
                            {"half-way in", 0.15, false},
                            {"in place", 0.4, false},
                            {"half-way out", 0.55, true}};
  enum class Action { Close, Other, Covered, Escape };
  const std::pair<Action, const char*> actions[] = {{Action::Close, "its close"},
                                                    {Action::Other, "another of its buttons"},
                                                    {Action::Covered, "the button under it"},
                                                    {Action::Escape, "Escape"}};

  auto run = [&](const Subject& s) {
    for (const Moment& m : moments) {
      for (const auto& [action, actionName] : actions) {
        // No button of it to aim at yet; and a click in the frame of the key
        // that opens it is dispatched before the key is read.
        if (m.shownFor == 0.0 && (action != Action::Covered || s.openedByKey)) continue;
        SCOPED_TRACE(std::string(s.name) + ", " + m.name + ", " + actionName);
        const Vec2 coveredAt = CentreOf(*s.covered());
        s.queueOpen();
        if (m.shownFor > 0.0) {
          Frame();
          ASSERT_NE(s.popup(), nullptr);
          Seconds(m.shownFor - (m.closing ? 0.15 : 0.0));
          if (m.closing) {
            Click(*s.close());
            Seconds(0.15);
          }
        }
        int otherClicks = 0;
        if (m.shownFor > 0.0) s.other()->onClick.AddListener([&otherClicks] { ++otherClicks; });
        switch (action) {
          case Action::Close: QueueClick(CentreOf(*s.close())); break;
          case Action::Other: QueueClick(CentreOf(*s.other())); break;
          case Action::Covered: QueueClick(coveredAt); break;
          case Action::Escape:
            Key(SDLK_ESCAPE, true);
            Key(SDLK_ESCAPE, false);
            break;
        }
        Frame();
        int finished = 0;
        s.onClose([&finished] { ++finished; });
        if (action == Action::Other) {
          EXPECT_EQ(otherClicks, m.closing ? 0 : 1);
        }
        Settle();
        EXPECT_FALSE(s.coveredActed());
        // What is still open (the popup, or the quit question Escape asked
        // once the popup was on its way out) closes on Escape.
        for (int i = 0; i < 3 && TopmostOpenPopup(rt); ++i) {
          Escape();
          Settle();
        }
        EXPECT_EQ(s.popup(), nullptr);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(s.coveredActed());
      }
    }
  };
  for (const Subject& s : subjects) run(s);

  // In a level: the loadout's start, clicked again and again, is taken once; then
  // the pause popup over the skill button.
  Click(*HomePanel::Instance().btnPlay);
  ASSERT_TRUE(Until([&] { return BuyItemPopup::instance() && !LoadingPanel::Instance().IsShown(); }));
  Settle();
  BuyItemPopup& loadout = *BuyItemPopup::instance();
  int starts = 0;
  loadout.btnNormalBomb->onClick.AddListener([&starts] { ++starts; });
  QueueClick(CentreOf(*loadout.btnNormalBomb));  // a double click in one frame
  QueueClick(CentreOf(*loadout.btnNormalBomb));
  Frame();
  Click(*loadout.btnNormalBomb);
  Settle();
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(BuyItemPopup::instance(), nullptr);
  const int stock = DataManager::User().TimeSkill();
  run(Kind<PausePopup>(
      "pause", clickOn(TopUI::Instance().btnPause.get()), &PausePopup::btnClose,
      [](PausePopup& p) { return p.btnMusic.get(); }, [] { return GamePanel::Instance().btnSkill.get(); },
      [stock] { return DataManager::User().TimeSkill() != stock; }));
}

}  // namespace
