// The loadout popup before every level, on the real game scene: what it
// shows for the level, and the three starts tapped on the screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/ui_style.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ads/ads_manager.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/top_ui.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/render/letterbox.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "support/fight_scene.h"
#include "support/ui_taps.h"

namespace {

using content_testing::CoveredByNoVideo;
using content_testing::TapOn;

struct Loadout : game_testing::FightScene {
  platform::SimulatedAdNetwork* ads = platform::SimulatedAdNetwork::Of(rt);

  Loadout() {
    // The start scene's ad manager, which lives across scenes.
    rt.CreateObject("AdsManager").AddComponent<AdsManager>().sceneObject().KeepAcrossScenes();
    ads->behaviour.watchSeconds = 0.1;
  }

  // Prepares `level`, then lets the popup grow to its full size.
  BuyItemPopup& Open(int level) {
    LoadLevel(level);
    Frames(20);
    BuyItemPopup* popup = BuyItemPopup::instance();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  void Tap(const engine::Component& element) {
    TapOn(rt, element);
    rt.Tick(kFrame);
  }
  int SkillCharges() const { return user->TimeBombIceSkill() + user->TimeBombFireSkill(); }
};

// The level, its place in the cycle as a bar that fills toward the boss,
// the kind of the level and the next boss's level; no price, since nothing
// on the popup costs coins.
TEST_F(Loadout, ShowsTheLevelAndItsPlaceInTheCycle) {
  struct Case {
    int level;
    float fill;  // the level's place in the cycle: full on the boss's, which closes it
    const char* title;
    const char* frame;
    const char* next;
  };
  namespace shop = content::ui::shop;
  constexpr float kStep = 1.0f / kLevelsInCycle;
  const Case cases[] = {{kBossLevelIndex, 1.0f, "Boss", shop::kFrameBoss, "next: Mini Boss at level 16"},
                        {kLevelsInCycle + kMiniBossLevelIndex, (kMiniBossLevelIndex + 1) * kStep, "Mini Boss",
                         shop::kFrameMiniBoss, "next: Boss at level 20"},
                        {3, 4 * kStep, "Enemy", shop::kFrameEnemy, "next: Mini Boss at level 6"},
                        {0, kStep, "Enemy", shop::kFrameEnemy, "next: Mini Boss at level 6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    BuyItemPopup& popup = Open(c.level);
    EXPECT_EQ(popup.txtLevel->text(), "Level " + std::to_string(c.level + 1));
    EXPECT_FLOAT_EQ(popup.imgFillBar->fillAmount(), c.fill);
    EXPECT_EQ(popup.txtTitleLV->text(), c.title);
    EXPECT_EQ(popup.imgBoss->sprite(), c.frame);
    EXPECT_EQ(popup.txtNext->text(), c.next);
    EXPECT_EQ(popup.txtprice.get(), nullptr);
    EXPECT_EQ(rt.clock().timeScale(), 0.0f);
  }
  // The last one as the player sees it, kept as a PNG file when PM_SHOT_DIR is set.
  if (const char* dir = std::getenv("PM_SHOT_DIR")) {
    std::string error;
    auto target = platform::OffscreenTarget::Create(1080, 1920, &error);
    ASSERT_NE(target, nullptr) << error;
    platform::Renderer renderer(target->renderer());
    renderer.Draw(rt, platform::Letterbox::Whole(1080, 1920));
    EXPECT_TRUE(target->SavePng(std::string(dir) + "/loadout.png", &error)) << error;
  }
}

// The free start: one normal bomb on the player's side, time running, the
// pause button back, the popup gone.
TEST_F(Loadout, TheFreeStartReleasesTheLevel) {
  BuyItemPopup& popup = Open(0);
  EXPECT_FALSE(TopUI::Instance().btnPause->sceneObject().activeSelf());
  EXPECT_TRUE(ShownSlots(0, 6).empty());
  Tap(*popup.btnNormalBomb);
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);
  EXPECT_EQ(ShownSlots(0, 6).size(), 1u);
  EXPECT_TRUE(TopUI::Instance().btnPause->sceneObject().activeSelf());
  Frames(30);
  EXPECT_EQ(BuyItemPopup::instance(), nullptr);
}

// For an admin a video pays at once. The two-bomb start answers once; the
// skill start has no such guard: pressed again before the popup has closed,
// it pays a second skill charge. The popup closes when the click animation
// ends.
TEST_F(Loadout, TheSlotStartAnswersOnceTheSkillStartEveryTime) {
  DataManager::Global().SetIsAdmin(true);
  BuyItemPopup& slot = Open(0);
  Tap(*slot.btnSlotBomb);
  Tap(*slot.btnSlotBomb);
  EXPECT_EQ(ShownSlots(0, 6).size(), 2u);   // a second payment would have placed two more
  EXPECT_EQ(rt.clock().timeScale(), 0.0f);  // until the click animation has played
  Frames(30);
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);
  Frames(30);
  EXPECT_EQ(BuyItemPopup::instance(), nullptr);

  BuyItemPopup& special = Open(1);
  const int charges = SkillCharges();
  Tap(*special.btnSpecialBomb);
  Tap(*special.btnSpecialBomb);
  EXPECT_EQ(SkillCharges(), charges + 2);
  Frames(60);
  EXPECT_EQ(BuyItemPopup::instance(), nullptr);
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);
}

// The skill start names the charge it pays, with its icon, and pays that
// one; after each payment the next charge is drawn and shown.
TEST_F(Loadout, TheSkillStartPaysTheSkillItNames) {
  DataManager::Global().SetIsAdmin(true);
  BuyItemPopup& popup = Open(0);
  for (int paid = 0; paid < 6; ++paid) {
    const bool ice = popup.offersIceSkill();
    EXPECT_EQ(popup.txtSpecial->text(), ice ? "1 bomb\n+ ice skill" : "1 bomb\n+ fire skill");
    EXPECT_EQ(popup.imgSpecialSkill->sprite(), ice ? content::ui::sprite::kIconIce : content::ui::sprite::kIconFire);
    const int iceBefore = user->TimeBombIceSkill();
    const int fireBefore = user->TimeBombFireSkill();
    Tap(*popup.btnSpecialBomb);
    EXPECT_EQ(user->TimeBombIceSkill(), iceBefore + (ice ? 1 : 0));
    EXPECT_EQ(user->TimeBombFireSkill(), fireBefore + (ice ? 0 : 1));
  }
}

// With no video to show, both paid starts wear their cover, which takes the
// tap (the level stays behind the popup); the free start is never covered.
// Once a video is there the covers lift within the second.
TEST_F(Loadout, PaidStartsAreCoveredWhileNoVideoCanBeShown) {
  ads->behaviour.rewardedReady = false;
  BuyItemPopup& popup = Open(0);
  for (const engine::Button* paid : {popup.btnSlotBomb.get(), popup.btnSpecialBomb.get()}) {
    SCOPED_TRACE(paid->sceneObject().name());
    EXPECT_TRUE(CoveredByNoVideo(rt, *paid));
    Tap(*paid);
    EXPECT_TRUE(ShownSlots(0, 6).empty());
  }
  EXPECT_FALSE(CoveredByNoVideo(rt, *popup.btnNormalBomb));
  ads->behaviour.rewardedReady = true;
  Seconds(1.1);
  EXPECT_FALSE(CoveredByNoVideo(rt, *popup.btnSlotBomb));
  EXPECT_FALSE(CoveredByNoVideo(rt, *popup.btnSpecialBomb));
}

// A video closed before its end, or none to show: nothing is paid and the
// level waits behind the popup for a start.
TEST_F(Loadout, AVideoThatDoesNotPayChangesNothing) {
  BuyItemPopup& popup = Open(0);
  const int charges = SkillCharges();
  ads->behaviour.rewardedFinish = false;
  Tap(*popup.btnSlotBomb);
  Seconds(3);
  ads->behaviour.rewardedReady = false;
  Tap(*popup.btnSpecialBomb);
  Frames(5);
  EXPECT_TRUE(ShownSlots(0, 6).empty());
  EXPECT_EQ(SkillCharges(), charges);
  EXPECT_FALSE(popup.isClicked);
  EXPECT_EQ(rt.clock().timeScale(), 0.0f);
  Tap(*popup.btnNormalBomb);
  EXPECT_EQ(ShownSlots(0, 6).size(), 1u);
}

}  // namespace
