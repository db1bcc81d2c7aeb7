// The item shop as the player meets it: opened from the home screen's skin
// button, its cells, tabs, Try and Buy tapped on the screen, and the
// not-enough-currency popup over it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "content/ui_style.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text.h"
#include "game/actors/player_controller.h"
#include "game/actors/player_modelling.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/data/user_data_constants.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/game_lose_popup.h"
#include "game/screens/home_panel.h"
#include "game/screens/in_game_shop_popup.h"
#include "game/screens/loading_panel.h"
#include "game/screens/show_enough_currency.h"
#include "game/session/on_game_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/render/letterbox.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "support/ui_taps.h"
#include "support/whole_game.h"

namespace {

using content_testing::TapOn;
using engine::LogLevel;

struct ItemShop : content_testing::WholeGame {
  ItemShop() {
    content::RegisterContent(rt);
    EXPECT_TRUE(rt.scenes().Load(content::kStartScene));
    // Short videos: a watched one pays about a second after it is asked for.
    platform::SimulatedAdNetwork::Of(rt)->behaviour.watchSeconds = 0.1;
    EXPECT_TRUE(Until([&] { return OnHomeScreen(); }, 10.0));
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  bool OnHomeScreen() {
    return rt.scenes().activeScene() == "Home" && HomePanel::Exists() && !LoadingPanel::Instance().IsShown() &&
           !LoadingPanel::Instance().IsChangingScene();
  }
  void Tap(const engine::Component& element) {
    TapOn(rt, element);
    Frame();
  }

  // The skin button, then the opening slide.
  InGameShopPopup& OpenShop() {
    Tap(*HomePanel::Instance().btnSkin);
    Frames(30);
    InGameShopPopup* shop = InGameShopPopup::instance();
    EXPECT_NE(shop, nullptr);
    return *shop;
  }
  InGameShopPopup& Shop() { return *InGameShopPopup::instance(); }
  SkinItemUI& SkinCell(int id) { return *Shop().listSkinUI.at(static_cast<std::size_t>(id)); }
  PetItemUI& PetCell(int id) { return *Shop().listPetUI.at(static_cast<std::size_t>(id)); }
  PlayerModelling& Figure() { return *Shop().playerModelling; }

  static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->sceneObject().activeInHierarchy(); }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  // The skin a figure wears, by its material; -1 when none matches.
  static int WornSkin(const ModelAnimControl& model) {
    const auto& skins = GlobalConfig::Instance().skinItems;
    const engine::Material* worn = model.modelSkinnedMeshRenderer->material();
    for (std::size_t i = 0; i < skins.size(); ++i) {
      if (skins[i].material == worn || skins[i].materialIngame == worn) return static_cast<int>(i);
    }
    return -1;
  }
  // The pet shown beside a figure, or -1.
  static int ShownPet(const ModelAnimControl& model) {
    for (std::size_t i = 0; i < model.petAnimators.size(); ++i) {
      const engine::AnimationController* pet = model.petAnimators[i].get();
      if (pet && pet->sceneObject().activeSelf()) return static_cast<int>(i);
    }
    return -1;
  }
  template <class Cells>
  static std::vector<int> Selected(const Cells& cells) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i]->selected()) ids.push_back(static_cast<int>(i));
    }
    return ids;
  }
  template <class Cells>
  static std::vector<int> Used(const Cells& cells) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i]->used()) ids.push_back(static_cast<int>(i));
    }
    return ids;
  }
  ~ItemShop() override {
    if (::testing::Test::HasFailure()) {
      for (const auto& line : log.Lines()) {
        if (line.level != LogLevel::Info) std::cerr << "log: " << line.text << "\n";
      }
    }
  }
  int Currency() { return rt.prefs().GetInt(USER_DATA::Currency, 0); }
};

// The shop opens with a cell per catalogue item, nothing selected and no
// used mark; each cell shows its item's state. The first tap in a tab selects
// what is worn (skin 0 here), whatever cell it hit; the next tap selects the
// tapped cell.
TEST_F(ItemShop, TheFirstTapInATabSelectsWhatIsWornTheNextTheTappedCell) {
  InGameShopPopup& shop = OpenShop();
  ASSERT_EQ(shop.listSkinUI.size(), GlobalConfig::Instance().skinItems.size());
  ASSERT_EQ(shop.listPetUI.size(), GlobalConfig::Instance().petItems.size());
  EXPECT_TRUE(Selected(shop.listSkinUI).empty());
  EXPECT_TRUE(Used(shop.listSkinUI).empty());
  EXPECT_FALSE(Shown(shop.btnTryMe));
  EXPECT_FALSE(Shown(shop.btnBuyMe));
  // Skin 0 is owned, 1 costs 300, 2 is paid with a video, 6 asks for 5
  // cleared levels.
  EXPECT_FALSE(Shown(SkinCell(0).objPriceTag));
  EXPECT_EQ(SkinCell(1).textPriceTag->text(), "300");
  EXPECT_TRUE(Shown(SkinCell(2).icoBuyVideo));
  EXPECT_TRUE(Shown(SkinCell(6).objLocked));
  EXPECT_FALSE(Shown(SkinCell(6).objPriceTag));

  Tap(SkinCell(3));
  EXPECT_EQ(Selected(shop.listSkinUI), std::vector<int>{0});
  EXPECT_EQ(Used(shop.listSkinUI), std::vector<int>{0});
  Tap(SkinCell(3));
  EXPECT_EQ(Selected(shop.listSkinUI), std::vector<int>{3});
  EXPECT_EQ(WornSkin(Figure()), 3);
  EXPECT_TRUE(Shown(shop.btnTryMe));
  EXPECT_TRUE(Shown(shop.btnBuyMe));
  EXPECT_TRUE(Shown(shop.iconCurrencyBtnBuyMe));
  EXPECT_FALSE(Shown(shop.iconVideoBtnBuyMe));

  // A locked skin can only be tried.
  Tap(SkinCell(6));
  EXPECT_TRUE(Shown(shop.btnTryMe));
  EXPECT_FALSE(Shown(shop.btnBuyMe));
}

// With no pet worn, the first pet-cell event in the shop selects pet 0
// (its mark, its buttons, pet 0 beside the figure), even from cell 2; a
// second one on cell 2 selects pet 2. The pet page lies behind the skin page
// until its tab opens, so the cell's button is pressed directly here.
TEST_F(ItemShop, TheFirstPetSelectedWithNoPetWornIsPetZero) {
  InGameShopPopup& shop = OpenShop();
  ASSERT_EQ(rt.prefs().GetInt(USER_DATA::UsedPet, -1), -1);
  PetCell(2).btnClick->onClick.Invoke();
  EXPECT_EQ(Selected(shop.listPetUI), std::vector<int>{0});
  EXPECT_EQ(ShownPet(Figure()), 0);
  EXPECT_TRUE(Shown(shop.btnBuyMe));  // pet 0 costs 500
  PetCell(2).btnClick->onClick.Invoke();
  EXPECT_EQ(Selected(shop.listPetUI), std::vector<int>{2});
  EXPECT_EQ(ShownPet(Figure()), 2);
}

// Selecting a bought skin equips it: the used mark moves, the choice is
// stored, Try and Buy go, and the figure wears it.
TEST_F(ItemShop, ABoughtSkinMovesTheUsedMark) {
  rt.prefs().SetInt("SkinItem4", 2);
  InGameShopPopup& shop = OpenShop();
  Tap(SkinCell(0));
  ASSERT_EQ(Used(shop.listSkinUI), std::vector<int>{0});
  Tap(SkinCell(4));
  EXPECT_EQ(Used(shop.listSkinUI), std::vector<int>{4});
  EXPECT_EQ(Selected(shop.listSkinUI), std::vector<int>{4});
  EXPECT_EQ(rt.prefs().GetInt(USER_DATA::UsedSkin, 0), 4);
  EXPECT_FALSE(Shown(shop.btnTryMe));
  EXPECT_FALSE(Shown(shop.btnBuyMe));
  EXPECT_EQ(WornSkin(Figure()), 4);
}

// The pet tab opens on its first selection; leaving it puts the worn pet (none
// here) back on the figure. Leaving the skin tab keeps the previewed skin.
TEST_F(ItemShop, TabSwitchesAndTheFigure) {
  InGameShopPopup& shop = OpenShop();
  // The home title and level plate leave the shop's figure clear.
  EXPECT_FALSE(HomePanel::Instance().titleBlock->activeInHierarchy());
  Tap(SkinCell(2));
  Tap(SkinCell(2));
  ASSERT_EQ(WornSkin(Figure()), 2);
  const float skinTabY = shop.rectSkin->localPosition().y;

  Tap(*shop.btnPet);
  EXPECT_EQ(shop.openTab(), E_ITEM_CATEGORY::PET);
  EXPECT_EQ(shop.scvPet->transform().parent()->GetSiblingIndex(),
            shop.scvPet->transform().parent()->parent()->childCount() - 1);
  EXPECT_EQ(Selected(shop.listPetUI), std::vector<int>{0});
  EXPECT_EQ(WornSkin(Figure()), 2);
  Tap(PetCell(1));
  EXPECT_EQ(ShownPet(Figure()), 1);
  Frames(20);
  EXPECT_FLOAT_EQ(shop.rectPet->localPosition().y, skinTabY + shop.offsetYInTapBtn);

  Tap(*shop.btnSkin);
  EXPECT_EQ(shop.openTab(), E_ITEM_CATEGORY::SKIN);
  EXPECT_EQ(ShownPet(Figure()), -1);
  EXPECT_EQ(WornSkin(Figure()), 2);
  EXPECT_EQ(Selected(shop.listSkinUI), std::vector<int>{2});
  EXPECT_FLOAT_EQ(shop.rectPet->localPosition().y, skinTabY);
  // Nothing was bought: the home figure wears skin 0 again after the close.
  Tap(*shop.btnClose);
  Frames(30);
  EXPECT_EQ(InGameShopPopup::instance(), nullptr);
  EXPECT_EQ(WornSkin(*HomePanel::Instance().playerModelling), 0);
  EXPECT_TRUE(HomePanel::Instance().playerModelling->sceneObject().activeInHierarchy());
  EXPECT_TRUE(HomePanel::Instance().titleBlock->activeInHierarchy());
}

// Buying skin 1 at each balance around its price, and at prices the
// catalogue may hold by mistake: the purchase goes through exactly when the
// balance covers a price of 0 or more, and the balance never goes below 0.
struct PriceCase {
  int price;
  int balance;
  bool bought;
  int balanceAfter;
  bool notEnoughOpens;
};

struct ItemShopPrices : ItemShop, ::testing::WithParamInterface<PriceCase> {};

TEST_P(ItemShopPrices, BuyingWithCurrency) {
  const PriceCase c = GetParam();
  GlobalConfig::Instance().skinItems[1].price = c.price;
  rt.prefs().SetInt(USER_DATA::Currency, c.balance);
  InGameShopPopup& shop = OpenShop();
  Tap(SkinCell(1));
  Tap(SkinCell(1));
  ASSERT_TRUE(Shown(shop.btnBuyMe));
  Tap(*shop.btnBuyMe);
  Frames(2);
  EXPECT_EQ(Currency(), c.balanceAfter);
  EXPECT_EQ(rt.prefs().GetInt("SkinItem1", 0) == 2, c.bought);
  EXPECT_EQ(rt.prefs().GetInt(USER_DATA::UsedSkin, 0), c.bought ? 1 : 0);
  EXPECT_EQ(LoadingPanel::Instance().IsChangingScene(), c.bought);
  EXPECT_EQ(ShowEnoughCurrency::instance() != nullptr, c.notEnoughOpens);
  EXPECT_EQ(log.Count(LogLevel::Error, "a price below 0 is refused"), c.price < 0 ? 1 : 0);
  if (c.bought) {
    EXPECT_TRUE(Until([&] { return OnGameManager::Exists() && OnGameManager::Instance().isLoaded; }, 5.0));
  }
}

INSTANTIATE_TEST_SUITE_P(Balances, ItemShopPrices,
                         ::testing::Values(PriceCase{300, 300, true, 0, false}, PriceCase{300, 299, false, 299, true},
                                           PriceCase{300, 301, true, 1, false}, PriceCase{0, 0, true, 0, false},
                                           PriceCase{-50, 100, false, 100, false}));

// Try on an unbought pet: the trial is set before the video, the watched
// video leads to a level wearing it, and after the level's lose popup the
// player wears the equipped pet (none) again.
TEST_F(ItemShop, ATriedPetIsWornForOneLevel) {
  InGameShopPopup& shop = OpenShop();
  Tap(*shop.btnPet);
  Tap(PetCell(1));
  ASSERT_TRUE(Shown(shop.btnTryMe));
  Tap(*shop.btnTryMe);
  EXPECT_EQ(GlobalConfig::Instance().GetIdItemShopCharacter(E_ITEM_CATEGORY::PET), 1);
  ASSERT_TRUE(Until([&] { return OnGameManager::Exists() && OnGameManager::Instance().isLoaded; }, 6.0));
  const PlayerController* player = OnGameManager::Instance().GetPlayerController();
  ASSERT_NE(player, nullptr);
  Frames(2);
  EXPECT_EQ(ShownPet(*player->playerModelling), 1);
  EXPECT_EQ(rt.prefs().GetInt("PetItem1", 0), 0);

  // The level starts and is lost; the lose popup ends the trial, and its
  // home button leads back to a figure without the pet.
  ASSERT_TRUE(Until([&] { return rt.clock().timeScale() == 0.0f && BuyItemPopup::instance(); }, 2.0));
  Tap(*BuyItemPopup::instance()->btnNormalBomb);
  OnGameManager::Instance().GameOver();
  ASSERT_TRUE(Until([&] { return GameLosePopup::instance() && GameLosePopup::instance()->isReady; }, 4.0));
  EXPECT_EQ(GlobalConfig::Instance().GetIdItemShopCharacter(E_ITEM_CATEGORY::PET), -1);
  Frames(120);  // the interstitial before it plays out
  Tap(*GameLosePopup::instance()->btnNoThank);
  ASSERT_TRUE(Until([&] { return OnHomeScreen(); }, 6.0));
  EXPECT_EQ(ShownPet(*HomePanel::Instance().playerModelling), -1);
}

// The cells answer from the frame the shop opens: a tap on a cell still
// sliding in is a tap like any other (the first one selects what is worn).
TEST_F(ItemShop, ACellTappedDuringTheOpeningSlideAnswers) {
  Tap(*HomePanel::Instance().btnSkin);
  InGameShopPopup* shop = InGameShopPopup::instance();
  ASSERT_NE(shop, nullptr);
  log.Clear();
  Tap(SkinCell(3));
  EXPECT_LT(shop->window->transform().localPosition().y, shop->_moveY);
  EXPECT_GT(shop->window->transform().localPosition().y, 0.0f);
  EXPECT_EQ(Selected(shop->listSkinUI), std::vector<int>{0});
  Frames(30);
  Tap(SkinCell(3));
  EXPECT_EQ(Selected(shop->listSkinUI), std::vector<int>{3});
  EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
}

// When everything is owned no cell shows a price or a lock, and selecting
// any item equips it with neither Try nor Buy on offer.
TEST_F(ItemShop, EverythingOwned) {
  for (int i = 0; i < 7; ++i) rt.prefs().SetInt("SkinItem" + std::to_string(i), 2);
  for (int i = 0; i < 3; ++i) rt.prefs().SetInt("PetItem" + std::to_string(i), 2);
  InGameShopPopup& shop = OpenShop();
  for (const auto& cell : shop.listSkinUI) {
    EXPECT_FALSE(Shown(cell->objPriceTag));
    EXPECT_FALSE(Shown(cell->objLocked));
  }
  Tap(*shop.btnPet);
  Tap(PetCell(2));
  EXPECT_EQ(rt.prefs().GetInt(USER_DATA::UsedPet, -1), 2);
  EXPECT_EQ(Used(shop.listPetUI), std::vector<int>{2});
  EXPECT_FALSE(Shown(shop.btnTryMe));
  EXPECT_FALSE(Shown(shop.btnBuyMe));
}

// Not enough currency: the popup covers the shop (its figure hidden) and
// offers the video rewards in table order, climbing once and then staying on
// the last. It stays open after each paid video and says "Not enough coins!"
// only while the balance is short of the price that opened it; once it
// reaches the price it says so and offers the way back to the purchase,
// which closes it over the shop (the figure shown again) with the item still
// selected, and Buy then buys.
TEST_F(ItemShop, TheVideoRewardLadderUpToThePrice) {
  auto& table = RemoteConfig::Instance().rewardVideoCurrencyData;
  table.Clear();
  ASSERT_TRUE(table.Add(0, {0, 100}));
  ASSERT_TRUE(table.Add(1, {1, 200}));
  ASSERT_TRUE(table.Add(2, {2, 300}));
  rt.prefs().SetInt(USER_DATA::TimeSawReward, 0);
  SkinItem& skin = GlobalConfig::Instance().skinItems.at(3);
  ASSERT_EQ(skin.type, E_ITEM_BUY::CURRENCY);
  skin.price = 600;
  InGameShopPopup& shop = OpenShop();
  Tap(SkinCell(3));
  Tap(SkinCell(3));  // 600, with nothing to pay it
  Tap(*shop.btnBuyMe);
  Frames(30);
  ShowEnoughCurrency* popup = ShowEnoughCurrency::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Figure().sceneObject().activeSelf());
  EXPECT_EQ(popup->textCurrencyAds->text(), "+100");
  EXPECT_EQ(popup->textTitle->text(), "Not enough coins!");
  EXPECT_EQ(popup->textBalance->text(), "You have 0 of the 600 coins");
  EXPECT_FALSE(Shown(popup->btnBackToBuy));

  struct AfterVideo {
    int balance;
    const char* caption;
    const char* title;
  };
  const AfterVideo ladder[] = {
      {100, "+200", "Not enough coins!"}, {300, "+300", "Not enough coins!"}, {600, "+300", "Enough coins now!"}};
  for (const AfterVideo& step : ladder) {
    SCOPED_TRACE(step.balance);
    Tap(*popup->btnSawAds);
    ASSERT_TRUE(Until([&] { return Currency() == step.balance; }, 4.0));
    EXPECT_EQ(popup->textCurrencyAds->text(), step.caption);
    EXPECT_EQ(popup->textTitle->text(), step.title);
    EXPECT_EQ(Shown(popup->btnBackToBuy), step.balance >= 600);
    EXPECT_EQ(popup->textBalance->sceneObject().activeSelf(), step.balance < 600);
    EXPECT_EQ(ShowEnoughCurrency::instance(), popup);
    Frames(10);
  }
  EXPECT_EQ(rt.prefs().GetInt(USER_DATA::TimeSawReward, 0), 3);
  Tap(*popup->btnBackToBuy);
  Frames(30);
  EXPECT_EQ(ShowEnoughCurrency::instance(), nullptr);
  EXPECT_TRUE(Figure().sceneObject().activeSelf());
  EXPECT_EQ(rt.prefs().GetInt("SkinItem3", 0), 0);
  EXPECT_EQ(Selected(shop.listSkinUI), std::vector<int>{3});
  Tap(*shop.btnBuyMe);
  EXPECT_EQ(rt.prefs().GetInt("SkinItem3", 0), 2);
  EXPECT_EQ(Currency(), 0);
}

// What the player sees: the selected cell carries the selection rim, the
// others do not. With PM_SHOT_DIR set, the frames are kept as PNG files.
TEST_F(ItemShop, TheSelectedCellIsFramedOnTheScreen) {
  std::string error;
  auto target = platform::OffscreenTarget::Create(1080, 1920, &error);
  ASSERT_NE(target, nullptr) << error;
  platform::Renderer renderer(target->renderer());
  auto draw = [&](const char* name) {
    renderer.Draw(rt, platform::Letterbox::Whole(1080, 1920));
    if (const char* dir = std::getenv("PM_SHOT_DIR")) {
      EXPECT_TRUE(target->SavePng(std::string(dir) + "/" + name, &error)) << error;
    }
  };
  // The rim's colour just outside a cell's plate, on its left edge.
  auto rim = [&](const engine::Component& cell) {
    const auto corners = engine::RectTransform::Of(cell.sceneObject()).WorldCorners();
    const float y = (corners[0].y + corners[1].y) * 0.5f;
    return target->Pixel(static_cast<int>(corners[0].x) - 5, static_cast<int>(1920.0f - y));
  };
  rt.prefs().SetInt(USER_DATA::Currency, 350);
  InGameShopPopup& shop = OpenShop();
  Tap(SkinCell(3));
  Tap(SkinCell(3));
  Frames(5);
  draw("shop_cell_selected.png");
  const engine::Color selection = content::ui::shop::kSelection;
  const engine::Color framed = rim(SkinCell(3));
  const engine::Color plain = rim(SkinCell(2));
  EXPECT_NEAR(framed.r, selection.r, 0.05f);
  EXPECT_NEAR(framed.g, selection.g, 0.05f);
  EXPECT_NEAR(framed.b, selection.b, 0.05f);
  EXPECT_GT(std::abs(plain.b - selection.b), 0.2f);

  Tap(*shop.btnBuyMe);
  Frames(30);
  ASSERT_NE(ShowEnoughCurrency::instance(), nullptr);
  draw("not_enough_currency.png");
}

}  // namespace
