// Every offer that pays through a rewarded video wears its "No video" cover
// while the ad network has no video to show, and only then: the home
// screen's coin video, the shop's Try and video Buy, the not-enough-coins
// video and a skill button whose stock is spent. The loadout's paid starts
// and the win popup's claim and unlock are checked beside their screens.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/data/user_data_constants.h"
#include "game/screens/game_panel.h"
#include "game/screens/home_panel.h"
#include "game/screens/in_game_shop_popup.h"
#include "game/screens/loading_panel.h"
#include "game/screens/show_enough_currency.h"
#include "platform/ads/simulated_ad_network.h"
#include "support/screens_stage.h"
#include "support/ui_taps.h"
#include "support/whole_game.h"

namespace {

using content_testing::CoveredByNoVideo;
using content_testing::TapOn;

// The home screen and the shop over it, from a fresh start.
struct HomeOffers : content_testing::WholeGame {
  platform::SimulatedAdNetwork* ads = nullptr;

  HomeOffers() {
    content::RegisterContent(rt);
    EXPECT_TRUE(rt.scenes().Load(content::kStartScene));
    ads = platform::SimulatedAdNetwork::Of(rt);
    ads->behaviour.watchSeconds = 0.1;
    EXPECT_TRUE(Until([&] {
      return rt.scenes().activeScene() == "Home" && HomePanel::Exists() && !LoadingPanel::Instance().IsShown() &&
             !LoadingPanel::Instance().IsChangingScene();
    }));
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) Frame();
  }
  void Tap(const engine::Component& element) {
    TapOn(rt, element);
    Frame();
  }
  // The first catalogue skin sold for a video, and the first sold for coins.
  static int FirstSkinSoldBy(E_ITEM_BUY way) {
    const auto& skins = GlobalConfig::Instance().skinItems;
    for (std::size_t i = 0; i < skins.size(); ++i) {
      if (skins[i].type == way && !skins[i].IsLock() && !skins[i].IsBought()) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(HomeOffers, CoveredWhileNoVideoCanBeShownAndUncoveredOnceThereIsOne) {
  HomePanel& home = HomePanel::Instance();
  EXPECT_FALSE(CoveredByNoVideo(rt, *home.btnVideo));
  ads->behaviour.rewardedReady = false;
  Seconds(1.1);  // the cover's check comes about once a second
  EXPECT_TRUE(CoveredByNoVideo(rt, *home.btnVideo));
  const int watched = DataManager::User().TimeSawReward();
  Tap(*home.btnVideo);
  Seconds(1.0);
  EXPECT_EQ(DataManager::User().TimeSawReward(), watched) << "the covered button asked for a video";

  Tap(*home.btnSkin);
  Seconds(0.5);
  InGameShopPopup& shop = *InGameShopPopup::instance();
  const int byVideo = FirstSkinSoldBy(E_ITEM_BUY::VIDEO);
  const int byCoins = FirstSkinSoldBy(E_ITEM_BUY::CURRENCY);
  ASSERT_GE(byVideo, 0);
  ASSERT_GE(byCoins, 0);
  Tap(*shop.listSkinUI.at(0));  // the first tap of a tab selects what is worn
  Tap(*shop.listSkinUI.at(static_cast<std::size_t>(byVideo)));
  EXPECT_TRUE(CoveredByNoVideo(rt, *shop.btnTryMe));
  EXPECT_TRUE(CoveredByNoVideo(rt, *shop.btnBuyMe)) << "bought for a video";
  Tap(*shop.listSkinUI.at(static_cast<std::size_t>(byCoins)));
  EXPECT_TRUE(CoveredByNoVideo(rt, *shop.btnTryMe));
  EXPECT_FALSE(CoveredByNoVideo(rt, *shop.btnBuyMe)) << "bought for coins";

  Tap(*shop.btnBuyMe);  // nothing to pay it with
  Seconds(0.5);
  ShowEnoughCurrency* offer = ShowEnoughCurrency::instance();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(CoveredByNoVideo(rt, *offer->btnSawAds));

  ads->behaviour.rewardedReady = true;
  Seconds(1.1);
  EXPECT_FALSE(CoveredByNoVideo(rt, *offer->btnSawAds));
  Tap(*offer->btnSawAds);
  EXPECT_TRUE(Until([&] { return DataManager::User().TimeSawReward() == watched + 1; }, 3.0));
}

// A skill button offers a video only once its stock is spent: only then does
// the cover come, over the whole button, and a tap on it asks for nothing.
struct HudOffers : content_testing::ScreensStage {};

TEST_F(HudOffers, ASpentSkillIsCoveredWhileNoVideoCanBeShown) {
  StartLevel(0);
  ads->behaviour.rewardedReady = false;
  GamePanel& panel = GamePanel::Instance();
  Seconds(1.1);
  EXPECT_FALSE(CoveredByNoVideo(rt, *panel.btnSkill)) << "a stock to use";
  user->SetTimeSkill(0);
  panel.SetUpNumberSkill();
  Frames(1);
  EXPECT_TRUE(CoveredByNoVideo(rt, *panel.btnSkill));
  EXPECT_FALSE(CoveredByNoVideo(rt, *panel.btnBombIceSkill));
  TapOn(rt, *panel.btnSkill);
  Frames(5);
  EXPECT_FALSE(ads->showing());
  EXPECT_EQ(user->TimeSkill(), 0);
}

}  // namespace
