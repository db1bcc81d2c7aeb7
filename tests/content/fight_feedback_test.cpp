// What the fight shows so that a hit, a miss, an aim and a fall read at a
// glance, and the first level's walk-through captions, on the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/actors/damage_number.h"
#include "game/actors/enemy_modelling.h"
#include "game/actors/hit_flash.h"
#include "game/data/level_cycle.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/first_level_hint.h"
#include "game/screens/game_panel.h"
#include "game/screens/top_ui.h"
#include "support/fight_scene.h"

namespace {

using game_testing::FightScene;

HitFlash& FlashOf(const engine::Component& character) {
  HitFlash* flash = character.sceneObject().GetComponent<HitFlash>();
  EXPECT_NE(flash, nullptr);
  return *flash;
}

bool AllWhite(const HitFlash& flash) {
  for (const auto& shape : flash.shapes) {
    if (shape->material() != flash.flashMaterial) return false;
  }
  return !flash.shapes.empty();
}

engine::Transform& CameraView(const OnGameManager& manager) { return manager.cameraInGame->sceneObject().transform(); }

// The hint of the scene loaded last (a scene load destroys the one before).
FirstLevelHint& Hint(const engine::Runtime& rt) {
  FirstLevelHint* live = nullptr;
  for (FirstLevelHint* hint : rt.FindAll<FirstLevelHint>()) {
    if (!hint->sceneObject().destroyRequested()) live = hint;
  }
  EXPECT_NE(live, nullptr);
  return *live;
}

// A direct hit: the enemy's whole figure blinks white twice in about a
// fifth of a second, a "−1" rises over its head and fades within the second,
// and the bright hit burst shows instead of the dust of a miss; the camera
// stays still, since the player was not the one hit.
TEST_F(FightScene, AHitBlinksTheStruckFigureAndRaisesItsDamage) {
  StartLevel(0);
  EnemyController& enemy = *Enemies()[0];
  enemy.canActivity = false;
  const HitFlash& flash = FlashOf(enemy);
  const DamageNumber& number = *enemy.GetHealthBarController()->damageNumber;
  const engine::RectTransform& rising = *number.number;
  const engine::Image& ink = *number.inks.front();
  const engine::Material* skin = enemy.enemyModelling->modelSkinnedMeshRenderer->material();
  const engine::Vec3 cameraRest = CameraView(*manager).localPosition();
  EXPECT_FALSE(rising.sceneObject().activeInHierarchy());
  BombController& slot = PickUpBomb();
  AimAt(AngleOf(enemy.transform().position()));
  Release();
  ASSERT_TRUE(Until([&] { return slot.GetBombPhysical()->onetime; }, 1.2));
  EXPECT_TRUE(AllWhite(flash));
  EXPECT_TRUE(Shown(slot.particleHit));
  EXPECT_FALSE(Shown(slot.particle));
  EXPECT_TRUE(rising.sceneObject().activeInHierarchy());
  EXPECT_EQ(number.shown(), 1);
  const float bottom = rising.transform().position().y;

  // White, its own look for the gap, white again, then its own look for good
  // (seconds after the hit, away from the frames where the look changes).
  struct Blink {
    double at;
    bool white;
  };
  double since = 0.0;
  for (const Blink b : {Blink{0.04, true}, Blink{0.12, false}, Blink{0.20, true}, Blink{0.30, false}}) {
    Seconds(b.at - since);
    since = b.at;
    EXPECT_EQ(AllWhite(flash), b.white) << b.at << " s after the hit";
  }
  EXPECT_FALSE(flash.flashing());
  EXPECT_EQ(enemy.enemyModelling->modelSkinnedMeshRenderer->material(), skin);
  EXPECT_EQ(CameraView(*manager).localPosition(), cameraRest);

  EXPECT_GT(rising.transform().position().y, bottom + 0.3f) << "the number rises";
  Seconds(0.35);
  EXPECT_LT(ink.alpha(), 0.5f) << "and fades";
  Seconds(0.2);
  EXPECT_FALSE(rising.sceneObject().activeInHierarchy());
  EXPECT_EQ(number.shown(), 0);
}

// The boss levels' notice waits for the level to start: nothing under the
// loadout's dimming, nothing while it closes, then "BOSS FIGHT" for 2 s of
// the level's time.
TEST_F(FightScene, TheBossNoticeShowsOnceTheLoadoutHasGone) {
  for (int level : {kMiniBossLevelIndex, kBossLevelIndex}) {
    SCOPED_TRACE(level);
    LoadLevel(level);
    const engine::Text& notice = *GamePanel::Instance().textNotify;
    Seconds(1.0);
    EXPECT_FALSE(notice.sceneObject().activeSelf()) << "under the loadout";
    BuyItemPopup::instance()->OnNormalBombButtonClicked();
    Frames(1);
    EXPECT_FALSE(notice.sceneObject().activeSelf()) << "while the loadout closes";
    ASSERT_TRUE(Until([&] { return BuyItemPopup::instance() == nullptr; }, 1.0));
    Frames(1);
    EXPECT_TRUE(notice.sceneObject().activeSelf());
    EXPECT_EQ(notice.text(), "BOSS FIGHT");
    Seconds(1.8);
    EXPECT_TRUE(notice.sceneObject().activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(notice.sceneObject().activeSelf());
  }
}

// The number's glyphs: the digits it lights (the tens only from 10, 99 at
// most), left to right without overlapping, centred over the enemy.
TEST_F(FightScene, TheDamageNumberLightsItsDigitsInARow) {
  StartLevel(0);
  DamageNumber& number = *Enemies()[0]->GetHealthBarController()->damageNumber;
  const auto lit = [](const DamageNumber::Glyph& glyph) {
    int segments = 0;
    for (std::size_t k = 0; k < glyph.segments.size(); ++k) {
      if (glyph.segments[k]->activeSelf()) segments |= 1 << k;
    }
    return segments;
  };
  struct Case {
    int amount;
    int shown;
  };
  for (const Case c : {Case{1, 1}, Case{7, 7}, Case{12, 12}, Case{40, 40}, Case{250, 99}}) {
    SCOPED_TRACE(c.amount);
    number.Show(c.amount);
    EXPECT_EQ(number.shown(), c.shown);
    std::vector<const DamageNumber::Glyph*> row{&number.glyphs[0]};
    if (c.shown >= 10) row.push_back(&number.glyphs[1]);
    row.push_back(&number.glyphs[2]);
    EXPECT_EQ(number.glyphs[1].place->sceneObject().activeSelf(), c.shown >= 10);
    EXPECT_EQ(lit(number.glyphs[0]), DamageNumber::kMinusSegments);
    if (c.shown >= 10) {
      EXPECT_EQ(lit(number.glyphs[1]), DamageNumber::SegmentsOf(c.shown / 10));
    }
    EXPECT_EQ(lit(number.glyphs[2]), DamageNumber::SegmentsOf(c.shown % 10));
    // Where the lit bars of each glyph begin and end, across.
    float left = 0.0f;
    float right = 0.0f;
    float previousRight = -1e9f;
    for (const DamageNumber::Glyph* glyph : row) {
      float from = 1e9f;
      float to = -1e9f;
      for (const auto& segment : glyph->segments) {
        if (!segment->activeSelf()) continue;
        const auto& rect = engine::RectTransform::Of(*segment);
        const float x = glyph->place->anchoredPosition().x + rect.anchoredPosition().x;
        from = std::min(from, x - rect.sizeDelta().x / 2);
        to = std::max(to, x + rect.sizeDelta().x / 2);
      }
      EXPECT_GT(from, previousRight) << "glyphs overlap";
      if (glyph == row.front()) left = from;
      previousRight = right = to;
    }
    EXPECT_NEAR(left + right, 0.0f, number.advance / 4) << "off centre";
  }
}

TEST_F(FightScene, AMissBurstsAsDustAndFlashesNoOne) {
  StartLevel(0);
  EnemyController& enemy = *Enemies()[0];
  enemy.canActivity = false;
  BombController& slot = PickUpBomb();
  AimAt(30.0f);
  Release();
  ASSERT_TRUE(Until([&] { return !slot.colliderBomb->enabled(); }, 1.2));
  EXPECT_TRUE(Shown(slot.particle));
  EXPECT_FALSE(Shown(slot.particleHit));
  EXPECT_FALSE(FlashOf(enemy).flashing());
}

// The player's hits shake the camera view in its rig and leave it exactly
// where it was; two hits in a row do not drift it.
TEST_F(FightScene, ThePlayerHitShakesTheCameraAndItComesBack) {
  StartLevel(0);
  engine::Transform& view = CameraView(*manager);
  const engine::Vec3 rest = view.localPosition();
  HealthBarController& health = *player->GetHealthBarController();
  health.SetValue(1.0f);
  Frames(3);
  EXPECT_NE(view.localPosition(), rest);
  EXPECT_TRUE(FlashOf(*player).flashing());
  health.SetValue(1.0f);
  Frames(3);
  Seconds(0.5);
  EXPECT_EQ(view.localPosition(), rest);
  EXPECT_FALSE(FlashOf(*player).flashing());
}

// The settings' calmer mode, read at each show: a hit tints the figure
// softly instead of the white flash and the camera stays still; coins fly
// twice as long. Off again, the next hit is white and shakes.
TEST_F(FightScene, TheCalmerModeTintsAHitStillAndSlowsTheCoins) {
  StartLevel(0);
  engine::Transform& view = CameraView(*manager);
  const engine::Vec3 rest = view.localPosition();
  HitFlash& flash = FlashOf(*player);
  HealthBarController& health = *player->GetHealthBarController();
  TopUI& bar = TopUI::Instance();
  engine::SceneObject& coin = bar.currencyIcons.at(0)->sceneObject();
  auto coinFlight = [&] {
    bar.PlayCurrencyEffect({540, 960, 0}, engine::Vec3::One(), {});
    Frames(1);
    EXPECT_TRUE(coin.activeSelf());
    int frames = 1;
    for (; coin.activeSelf() && frames < 200; ++frames) Frames(1);
    return frames * kFrame;
  };
  const double normalFlight = coinFlight();

  DataManager::Global().SetIsCalmerMode(true);
  health.SetValue(1.0f);
  Frames(3);
  EXPECT_TRUE(flash.flashing());
  for (const auto& shape : flash.shapes) EXPECT_EQ(shape->material(), flash.calmerMaterial);
  EXPECT_EQ(view.localPosition(), rest);
  Seconds(0.3);  // both blinks over
  EXPECT_FALSE(flash.flashing());
  EXPECT_FALSE(AllWhite(flash));
  EXPECT_NEAR(coinFlight(), 2 * normalFlight, 0.05);

  DataManager::Global().SetIsCalmerMode(false);
  health.SetValue(1.0f);
  Frames(3);
  EXPECT_TRUE(AllWhite(flash));
  EXPECT_NE(view.localPosition(), rest);
}

// The enemies' aim is dashed and the player's solid: the two read apart by
// their pattern, not only by their colours.
TEST_F(FightScene, TheEnemiesAimIsDashedAndThePlayersSolid) {
  StartLevel(0);
  const engine::LineRenderer* mine = player->curveLine->GetLineRenderer();
  const engine::LineRenderer* theirs = Enemies()[0]->curveLine->GetLineRenderer();
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(theirs, nullptr);
  EXPECT_FALSE(mine->dashed());
  EXPECT_TRUE(theirs->dashed());
}

// The fuse burns from pick-up through the flight; bombs waiting on the ground
// and bursts show none.
TEST_F(FightScene, HeldAndFlyingBombsShowALitFuse) {
  StartLevel(0);
  Frames(1);
  BombController& waiting = Slot(ShownSlots(0, 6).at(0));
  EXPECT_FALSE(Shown(waiting.fuseSpark));
  BombController& slot = PickUpBomb();
  ASSERT_EQ(&slot, &waiting);
  Frames(1);
  EXPECT_TRUE(Shown(slot.fuseSpark));
  AimAt(30.0f);
  Release();
  Frames(5);
  ASSERT_TRUE(slot.GetBombPhysical()->canActive);
  EXPECT_TRUE(Shown(slot.fuseSpark));
  ASSERT_TRUE(Until([&] { return !slot.colliderBomb->enabled(); }, 1.2));
  Frames(1);
  EXPECT_FALSE(Shown(slot.fuseSpark));
}

// While aiming, the landing mark lies where the curve (and so the throw)
// ends; it goes with the curve.
TEST_F(FightScene, TheLandingMarkSitsAtTheEndOfTheAimingCurve) {
  StartLevel(0);
  PickUpBomb();
  AimAt(10.0f);
  CurveLine& curve = *player->curveLine;
  const auto points = curve.GetPointLine();
  ASSERT_TRUE(points.has_value());
  ASSERT_TRUE(Shown(curve.landingMark));
  const engine::Vec3 mark = curve.landingMark->transform().position();
  EXPECT_NEAR(mark.x, points->back().x, 1e-4f);
  EXPECT_NEAR(mark.z, points->back().z, 1e-4f);
  EXPECT_NEAR(mark.y, points->back().y, 0.05f);
  Release();
  // The curve stays until the throw's animation lets the player walk again.
  ASSERT_TRUE(Until([&] { return !curve.GetPointLine().has_value(); }, 1.5));
  EXPECT_FALSE(Shown(curve.landingMark));
}

// A falling enemy takes its aim line and landing mark with it.
TEST_F(FightScene, AFallenEnemyLeavesNoAimBehind) {
  StartLevel(0);
  EnemyController& enemy = *Enemies()[0];
  StandOnBomb(enemy, Slot(ShownSlots(6, 12).at(0)));
  Frames(3);
  ASSERT_TRUE(enemy.enemyPhysical->isHoldBomb);
  CurveLine& curve = *enemy.curveLine;
  ASSERT_TRUE(curve.GetPointLine().has_value());
  ASSERT_TRUE(Shown(curve.landingMark));
  enemy.GetHealthBarController()->SetUpValue(1);
  BombController& shot = Slot(0);
  shot.bomb->SetActive(true);
  shot.GetBombPhysical()->canActive = true;
  shot.transform().SetPosition(enemy.transform().position());
  Frames(2);
  ASSERT_TRUE(enemy._isDead);
  EXPECT_FALSE(curve.GetPointLine().has_value());
  EXPECT_FALSE(Shown(curve.landingMark));
}

// A falling player drops the aim and the bomb in hand, which goes home hidden.
TEST_F(FightScene, AFallenPlayerDropsTheAimAndTheBomb) {
  StartLevel(0);
  BombController& held = PickUpBomb();
  AimAt(10.0f);
  ASSERT_TRUE(player->curveLine->GetPointLine().has_value());
  player->GetHealthBarController()->SetUpValue(1);
  ASSERT_TRUE(player->GetHealthBarController()->SetValue(1.0f));
  player->PlayerDeath();
  EXPECT_FALSE(Physical().isHoldBomb);
  EXPECT_FALSE(player->curveLine->GetPointLine().has_value());
  EXPECT_FALSE(Shown(player->curveLine->landingMark));
  EXPECT_FALSE(Shown(held.bomb));
  EXPECT_EQ(held.transform().parent(), held.parent.get());
  Frames(2);
  EXPECT_FALSE(player->curveLine->GetPointLine().has_value());
}

// The walk-through on a new installation's first level: one caption per step,
// gone after the first throw (once no enemy aims), and stored so that the
// next first level starts without it.
TEST_F(FightScene, TheFirstLevelHintWalksThroughOnceAndIsStored) {
  StartLevel(0);
  engine::Text& caption = *Hint(rt).caption;
  auto shown = [&] { return caption.sceneObject().activeSelf() ? caption.text() : std::string(); };
  for (EnemyController* e : Enemies()) e->canActivity = false;  // no red line yet
  Frames(2);
  EXPECT_EQ(shown(), "Walk to a bomb");
  PickUpBomb();
  Frames(1);
  EXPECT_EQ(shown(), "Aim at the enemy and let go to throw");
  EXPECT_FALSE(user->FirstLevelHintShown());
  AimAt(30.0f);
  Release();
  Frames(1);
  EXPECT_TRUE(user->FirstLevelHintShown());
  EXPECT_EQ(shown(), "");  // no enemy aims: nothing left to say

  StartLevel(0);
  Frames(2);
  EXPECT_FALSE(Hint(rt).caption->sceneObject().activeSelf());
}

TEST_F(FightScene, TheFirstLevelHintTellsToDodgeWhileAnEnemyAims) {
  StartLevel(0);
  EnemyController& enemy = *Enemies()[0];
  StandOnBomb(enemy, Slot(ShownSlots(6, 12).at(0)));
  Frames(3);
  ASSERT_TRUE(enemy.enemyPhysical->isHoldBomb);
  const engine::Text& caption = *Hint(rt).caption;
  EXPECT_TRUE(caption.sceneObject().activeSelf());
  EXPECT_EQ(caption.text(), "Dodge the red line");
}

TEST_F(FightScene, TheFirstLevelHintIsNotShownOnOtherLevels) {
  StartLevel(1);
  Frames(2);
  EXPECT_FALSE(Hint(rt).caption->sceneObject().activeSelf());
}

}  // namespace
