#include "content/game_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/animations.h"
#include "content/arena_layout.h"
#include "engine/render/camera.h"
#include "game/actors/boss_controller.h"
#include "game/actors/boss_physical.h"
#include "game/actors/player_modelling.h"
#include "game/data/level_cycle.h"
#include "game/data/user_data_constants.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/game_panel.h"
#include "game/screens/top_ui.h"
#include "support/fight_scene.h"

namespace {

using game_testing::FightScene;

// A level from the start: the scene loads, the level is prepared and frozen
// under the loadout popup, its free start puts one bomb on each side, the
// player walks into its bomb, throws it on release, and the bomb flies its
// one-second path, bursts, and goes home two seconds later.
TEST_F(FightScene, ThrownBombFliesBurstsAndGoesHome) {
  LoadLevel(0);
  EXPECT_TRUE(manager->IsPreparing());
  EXPECT_EQ(manager->EnemyRemain, 1);
  EXPECT_TRUE(ShownSlots(0, 12).empty());  // no bombs before a start is chosen

  ASSERT_NE(BuyItemPopup::instance(), nullptr);
  BuyItemPopup::instance()->OnNormalBombButtonClicked();
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);
  ASSERT_EQ(ShownSlots(0, 6).size(), 1u);
  ASSERT_EQ(ShownSlots(6, 12).size(), 1u);

  BombController& slot = PickUpBomb();
  const engine::Vec3 home = slot._oldPosition;
  EXPECT_TRUE(slot.isHold);
  EXPECT_EQ(slot.transform().parent(), Physical().handHold.get());

  AimAt(30.0f);  // wide of the enemy: the bomb comes down on the ground
  Release();
  BombPhysical& body = *slot.GetBombPhysical();
  EXPECT_FALSE(Physical().isHoldBomb);
  EXPECT_EQ(slot.transform().parent(), nullptr);
  EXPECT_TRUE(body.canActive);
  EXPECT_TRUE(Shown(slot.bombTrail));

  ASSERT_TRUE(Until([&] { return !slot.colliderBomb->enabled(); }, 1.2));
  EXPECT_FALSE(Shown(slot.bombTrail));
  EXPECT_TRUE(Shown(slot.particle));
  EXPECT_LT(slot.transform().position().y, 0.3f);                           // came down on the ground
  EXPECT_EQ(Enemies()[0]->GetHealthBarController()->GetValueCurrent(), 2);  // missed

  Seconds(1.9);
  EXPECT_TRUE(Shown(slot.bomb));
  Seconds(0.2);
  EXPECT_FALSE(Shown(slot.bomb));
  EXPECT_EQ(slot.transform().parent(), slot.parent.get());
  EXPECT_EQ(slot.transform().position(), home);
  EXPECT_FALSE(body.canActive);
  EXPECT_FALSE(slot.isHold);
  EXPECT_TRUE(slot.colliderBomb->enabled());
}

}  // namespace

namespace {

using game_testing::FightScene;

// Each pick-up starts one respawn, TimeSpawnBomb later, on the same side.
TEST_F(FightScene, EachPickUpRespawnsExactlyOneBomb) {
  StartLevel(0);
  PickUpBomb();
  EXPECT_TRUE(ShownSlots(0, 6).size() == 1u);  // the held one
  Seconds(config->TimeSpawnBomb - 0.1);
  EXPECT_EQ(ShownSlots(0, 6).size(), 1u);
  Seconds(0.2);
  EXPECT_EQ(ShownSlots(0, 6).size(), 2u);
  Seconds(6.0);  // held all along: nothing more appears
  EXPECT_EQ(ShownSlots(0, 6).size(), 2u);
}

// A direct hit hurts the enemy once by the bomb's damage; the bomb runs out
// its path with its collider off.
TEST_F(FightScene, DirectHitHurtsOnce) {
  StartLevel(0);
  EnemyController& enemy = *Enemies()[0];
  enemy.canActivity = false;  // stands still to be hit
  BombController& slot = PickUpBomb();
  EXPECT_EQ(slot.dameBomb, player->damePlayer);
  AimAt(AngleOf(enemy.transform().position()));
  Release();
  ASSERT_TRUE(Until([&] { return slot.GetBombPhysical()->onetime; }, 1.2));
  EXPECT_FALSE(slot.colliderBomb->enabled());
  EXPECT_EQ(enemy.GetHealthBarController()->GetValueCurrent(), 1);  // table health 2, one step
  Seconds(1.0);
  EXPECT_EQ(enemy.GetHealthBarController()->GetValueCurrent(), 1);
}

// A fire burst's area hurts one enemy by 1, however many stand in it.
TEST_F(FightScene, FireAreaHurtsOneEnemyOnce) {
  StartLevel(2);
  std::vector<EnemyController*> enemies = Enemies();
  ASSERT_EQ(enemies.size(), 2u);
  // Both stand within reach of one burst.
  const engine::Vec3 burst{0.0f, 0.3f, 5.6f};
  enemies[0]->transform().SetPosition({-1.2f, 1.0f, 5.6f});
  enemies[1]->transform().SetPosition({1.2f, 1.0f, 5.6f});
  for (EnemyController* e : enemies) e->canActivity = false;
  auto health = [&] {
    return enemies[0]->GetHealthBarController()->GetValueCurrent() +
           enemies[1]->GetHealthBarController()->GetValueCurrent();
  };
  const int before = health();
  BombController& slot = Slot(0);
  slot.bomb->SetActive(true);
  slot.SetUpBomb(TypeBomb::Fire);
  slot.transform().SetPosition(burst);
  slot.BombActive();
  EXPECT_TRUE(Shown(slot.vfxFireExplosion));
  Frames(5);
  const int lost = before - health();
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(slot.isGetDame);
}

// The ice skill changes the bomb in the hand; a bomb already thrown keeps its
// kind and the next bomb placed on the player's side is an ice bomb.
TEST_F(FightScene, IceSkillOnHeldBombAndOnBombInFlight) {
  StartLevel(0);
  BombController& held = PickUpBomb();
  manager->UseBombIceSkill();
  EXPECT_EQ(held.type, TypeBomb::Ice);
  EXPECT_EQ(held.meshRenderer->material(), held.iceMaterial);
  EXPECT_TRUE(Shown(held.vfxChangeBomb));
  Seconds(1.1);
  EXPECT_FALSE(Shown(held.vfxChangeBomb));

  Release();
  ASSERT_TRUE(held.GetBombPhysical()->canActive);
  Frames(3);
  ASSERT_EQ(ShownSlots(0, 6).size(), 1u);  // only the one in flight: the skill waits for the next
  manager->UseBombFireSkill();
  EXPECT_EQ(held.type, TypeBomb::Ice);
  EXPECT_EQ(manager->typeBombPlayer, TypeBomb::Fire);
  ASSERT_TRUE(Until([&] { return ShownSlots(0, 6).size() >= 1u && !Shown(held.bomb); }, 4.0));
  const std::vector<int> placed = ShownSlots(0, 6);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(Slot(placed[0]).type, TypeBomb::Fire);
  EXPECT_EQ(manager->typeBombPlayer, TypeBomb::Normal);  // one bomb only
}

// An ice bomb that does not kill freezes the enemy for 2 s; one that kills
// does not freeze.
TEST_F(FightScene, IceFreezesASurvivorForTwoSeconds) {
  StartLevel(0);
  EnemyController& enemy = *Enemies()[0];
  BombController& slot = Slot(0);
  slot.bomb->SetActive(true);
  slot.SetUpBomb(TypeBomb::Ice);
  slot.GetBombPhysical()->canActive = true;
  slot.transform().SetPosition(enemy.transform().position());
  Frames(2);
  EXPECT_EQ(enemy.GetHealthBarController()->GetValueCurrent(), 1);
  EXPECT_FALSE(enemy.canActivity);
  EXPECT_TRUE(Shown(enemy.vfxIce));
  Seconds(1.9);
  EXPECT_FALSE(enemy.canActivity);
  Seconds(0.2);
  EXPECT_TRUE(enemy.canActivity);
  EXPECT_FALSE(Shown(enemy.vfxIce));
}

// On the mini-boss level every enemy bomb placed is a slow bomb, and the
// mini boss makes the bombs it picks up skill bombs: a direct hit on the
// player only plays the hit, the poison burst takes one step, once.
TEST_F(FightScene, MiniBossThrowsSlowSkillBombs) {
  config->levelEnemyDatas[kMiniBossLevelIndex].amountBombEnemy = 3;
  StartLevel(kMiniBossLevelIndex);
  const std::vector<int> placed = ShownSlots(6, 12);
  ASSERT_EQ(placed.size(), 3u);
  for (int i : placed) EXPECT_EQ(Slot(i).type, TypeBomb::Slow);

  EnemyController& boss = *Enemies()[0];
  EXPECT_TRUE(boss.isBoss);
  BombController& slot = Slot(placed[0]);
  StandOnBomb(boss, slot);
  Frames(2);
  ASSERT_TRUE(slot.isHold);
  EXPECT_TRUE(slot.isSkill);
  const int before = PlayerHealth();
  ASSERT_TRUE(Until([&] { return slot.GetBombPhysical()->canActive; }, 6.0));
  ASSERT_TRUE(Until([&] { return !slot.colliderBomb->enabled(); }, 1.2));
  EXPECT_TRUE(Shown(slot.particleSkill));
  Seconds(1.0);
  EXPECT_EQ(PlayerHealth(), before - 1);
  EXPECT_TRUE(slot.isGetDame);
}

// The boss level places no enemy bombs at all.
TEST_F(FightScene, BossLevelHasNoEnemyBombs) {
  config->levelEnemyDatas[kBossLevelIndex].amountBombEnemy = 4;  // unused on the boss level
  StartLevel(kBossLevelIndex);
  EXPECT_TRUE(ShownSlots(6, 12).empty());
  Seconds(5.0);
  EXPECT_TRUE(ShownSlots(6, 12).empty());
}

// The boss casts every 4 to 5 s; its casts light areas 3-6, then 2-4, then
// 0-3, each 0.2 s after the one before.
TEST_F(FightScene, BossCastsItsAreaGroupsInTurn) {
  StartLevel(kBossLevelIndex);
  player->GetHealthBarController()->SetUpValue(15);
  BossController& boss = *rt.FindFirst<BossController>();
  std::vector<std::vector<int>> casts;
  std::vector<double> castTimes;
  std::vector<double> firstCastTimes;  // when each area of the first cast came on
  std::vector<bool> was(boss.skills.size(), false);
  const double start = rt.clock().time();
  for (int frame = 0; frame < static_cast<int>(16.0 / kFrame); ++frame) {
    rt.Tick(kFrame);
    for (std::size_t i = 0; i < boss.skills.size(); ++i) {
      const bool on = boss.skills[i]->activeSelf();
      if (on && !was[i]) {
        if (castTimes.empty() || rt.clock().time() - castTimes.back() > 1.0) {
          casts.emplace_back();
          castTimes.push_back(rt.clock().time());
        }
        casts.back().push_back(static_cast<int>(i));
        if (casts.size() == 1) firstCastTimes.push_back(rt.clock().time());
      }
      was[i] = on;
    }
  }
  EXPECT_EQ(boss.GetSkillNearPlayer(), 3);  // the player stands in the middle
  ASSERT_GE(casts.size(), 3u);
  EXPECT_EQ(casts[0], (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(casts[1], (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(casts[2], (std::vector<int>{0, 1, 2, 3}));
  for (std::size_t i = 1; i < firstCastTimes.size(); ++i) {
    EXPECT_NEAR(firstCastTimes[i] - firstCastTimes[i - 1], 0.2, kFrame + 1e-6);
  }
  // Delay (4..5 s) plus the skill clip's cast moment.
  EXPECT_GE(castTimes[0] - start, 4.0 + content::animations::kBossCastAt - 0.1);
  EXPECT_LE(castTimes[0] - start, 5.0 + content::animations::kBossCastAt + 0.1);
}

// Fire bombs take two steps from the boss whatever their damage; and once the
// boss falls the player's win starts 1.5 s later.
TEST_F(FightScene, FireDoublesOnTheBossAndItsFallWins) {
  StartLevel(kBossLevelIndex);
  BossController& boss = *rt.FindFirst<BossController>();
  HealthBarController& health = *boss.bossPhysical->healthBarController;
  EXPECT_EQ(health.GetValueCurrent(), 15);
  player->GetHealthBarController()->SetUpValue(15);

  BombController& slot = PickUpBomb();
  manager->UseBombFireSkill();
  AimAt(0.0f);
  Release();
  ASSERT_TRUE(Until([&] { return slot.GetBombPhysical()->onetime; }, 1.2));
  EXPECT_EQ(health.GetValueCurrent(), 13);

  health.SetUpValue(1);
  // The next bomb: the respawn, or the thrown one once it is home again.
  ASSERT_TRUE(Until(
      [&] { return !slot.GetBombPhysical()->canActive && (Physical().isHoldBomb || !ShownSlots(0, 6).empty()); }, 5.0));
  BombController& next = HoldABomb();
  AimAt(0.0f);
  Release();
  ASSERT_TRUE(Until([&] { return next.GetBombPhysical()->onetime; }, 1.2));
  EXPECT_EQ(health.GetValueCurrent(), 0);
  EXPECT_FALSE(boss.canActive);
  EXPECT_EQ(manager->EnemyRemain, 0);
  Seconds(1.4);
  EXPECT_FALSE(manager->isWin);
  Seconds(0.2);
  EXPECT_TRUE(manager->isWin);
  EXPECT_FALSE(manager->bombs[0]->sceneObject().activeSelf());
  for (const auto& area : boss.skills) EXPECT_FALSE(area->activeSelf());
}

// The last enemy's fall ends in the player's win: the death clip, the turn to
// the camera, the camera's flight, three seconds, and the level is won.
TEST_F(FightScene, LastEnemyFallEndsInGameCompleted) {
  StartLevel(0);
  EnemyController& enemy = *Enemies()[0];
  enemy.canActivity = false;
  enemy.GetHealthBarController()->SetUpValue(1);
  PickUpBomb();
  AimAt(AngleOf(enemy.transform().position()));
  Release();
  ASSERT_TRUE(Until([&] { return enemy._isDead; }, 1.2));
  ASSERT_TRUE(Until([&] { return manager->isWin; }, content::animations::kDeathSeconds + 0.1));
  EXPECT_FALSE(enemy.enemyObject->activeInHierarchy());
  EXPECT_EQ(manager->EnemyRemain, 0);
  EXPECT_TRUE(log.Contains("--------------GAME FINISH----------------------"));
  EXPECT_FALSE(player->GetHealthBarController()->sceneObject().activeSelf());

  Seconds(1.05);  // the turn to face the camera
  EXPECT_NEAR(player->transform().eulerAngles().y, 180.0f, 0.5f);
  EXPECT_EQ(manager->tranformCamera->parent(), &player->transform());
  EXPECT_TRUE(Shown(player->vfxWin));
  Seconds(0.5);
  EXPECT_NEAR(Distance(manager->tranformCamera->position(), player->winTranfoemCamera->position()), 0.0f, 1e-3f);
  EXPECT_EQ(user->CurrentLevel(), 0);
  Seconds(3.0);
  EXPECT_TRUE(log.Contains("---------BEFORE GAME COMPLETE--------------"));
  EXPECT_EQ(manager->game_State, GAME_STATE::GAME_COMPLETE);
  EXPECT_EQ(user->CurrentLevel(), 1);
  EXPECT_FALSE(player->canActivity);
  EXPECT_TRUE(Shown(manager->coinButton));
}

// An enemy's bomb that takes the player's last step ends the level as lost
// when the death clip is over.
TEST_F(FightScene, PlayerDeathEndsInGameOver) {
  StartLevel(0);
  player->GetHealthBarController()->SetUpValue(1);
  EnemyController& enemy = *Enemies()[0];
  BombController& slot = Slot(ShownSlots(6, 12).at(0));
  StandOnBomb(enemy, slot);
  Frames(1);
  ASSERT_TRUE(slot.isHold);
  // The first throw waits the level table's delay (4 to 6 s on level 0).
  const double pickedUp = rt.clock().time();
  ASSERT_TRUE(Until([&] { return slot.GetBombPhysical()->canActive; }, 7.0));
  EXPECT_GE(rt.clock().time() - pickedUp, 4.0 - kFrame);
  EXPECT_LE(rt.clock().time() - pickedUp, 6.0 + 2 * kFrame);
  ASSERT_TRUE(Until([&] { return player->isDeath; }, 1.2));
  EXPECT_EQ(PlayerHealth(), 0);
  EXPECT_EQ(manager->game_State, GAME_STATE::GAME_PREPARE);
  Seconds(content::animations::kDeathSeconds + 0.1);
  EXPECT_EQ(manager->game_State, GAME_STATE::GAME_OVER);
}

// The top bar follows the level on the bus: it counts the level's currency
// (none) from the level's preparation on, and shows the stored balance again
// once the level is lost or won.
TEST_F(FightScene, TopBarShowsTheLevelsCurrencyUntilTheLevelEnds) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    user->SetCurrency(120);
    StartLevel(0);
    Seconds(0.5);  // past the counter's run
    const engine::Text& counter = *TopUI::Instance().textCurrency;
    EXPECT_EQ(counter.text(), "0");
    won ? manager->GameCompleted() : manager->GameOver();
    EXPECT_EQ(counter.text(), "120");
  }
}

// Under the second scheme the player keeps walking with a bomb in the hand
// and the aim point stays the mirror image of its position.
TEST_F(FightScene, SecondSchemeAimsWhileWalking) {
  config->OptionMove = 1;
  StartLevel(0);
  PickUpBomb();
  Stick().SetKeyboardAxis(1.0f, 0.0f);
  const float before = AngleOf(player->transform().position());
  Frames(10);
  const engine::Vec3 at = player->transform().position();
  EXPECT_NEAR(AngleOf(at) - before, 10 * kFrame * config->SpeedMoveCharacter, 0.5f);
  const engine::Vec3 aim = player->endPointTarget->position();
  EXPECT_NEAR(aim.x, -at.x, 1e-3f);
  EXPECT_NEAR(aim.z, -at.z, 1e-3f);
  EXPECT_NEAR(aim.y, at.y - 1.0f, 1e-3f);
  EXPECT_EQ(player->curveLine->GetLineRenderer()->positionCount(), 1001u);
}

// Borders hold back only a fully deflected stick.
TEST_F(FightScene, BorderStopsOnlyAFullStick) {
  StartLevel(0);
  for (int i : ShownSlots(0, 6)) Slot(i).bomb->SetActive(false);  // nothing to pick up on the way
  Stick().SetKeyboardAxis(1.0f, 0.0f);
  Seconds(1.5);
  EXPECT_FALSE(player->_canMoveR);
  const float stopped = AngleOf(player->transform().position());
  EXPECT_LT(stopped, content::arena::kBorderAngle);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(AngleOf(player->transform().position()), stopped);
  Stick().SetKeyboardAxis(0.5f, 0.0f);
  Frames(2);
  EXPECT_GT(AngleOf(player->transform().position()), stopped);
}

// First start: skin 0 in its fight look, no pet. A tried pet shows, and ids
// outside the catalogue dress the nearest valid item with an error.
TEST_F(FightScene, PlayerDressesFromTheCatalogue) {
  StartLevel(0);
  auto* model = player->playerModelling.get();
  EXPECT_EQ(model->modelSkinnedMeshRenderer->material(), catalogue->skinItems[0].materialIngame);
  for (const auto& pet : model->petAnimators) EXPECT_FALSE(pet->sceneObject().activeSelf());
  EXPECT_EQ(model->petAnimators.size(), catalogue->petItems.size());

  catalogue->SetIdItemShopCharacter(E_ITEM_CATEGORY::PET, 1);
  StartLevel(0);
  model = player->playerModelling.get();
  EXPECT_TRUE(model->petAnimators[1]->sceneObject().activeSelf());

  catalogue->SetOffTrialItemShopCharacter();
  rt.prefs().SetInt(USER_DATA::UsedSkin, 42);
  rt.prefs().SetInt(USER_DATA::UsedPet, 7);
  StartLevel(0);
  model = player->playerModelling.get();
  EXPECT_EQ(model->modelSkinnedMeshRenderer->material(), catalogue->skinItems.back().materialIngame);
  EXPECT_TRUE(model->petAnimators.back()->sceneObject().activeSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "skin id 42"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "pet id 7"), 1);
}

// A short level table, a missing field and a health out of range are each
// logged, and the level still builds with the nearest valid values.
TEST_F(FightScene, BrokenLevelTableStillBuildsTheLevel) {
  config->LvEnemyDesign = R"({"lvEnemyDesign": [
    {"lv": 1, "minTimeThrow": 3, "maxTimeThrow": 5, "health": 3, "dame": 1, "amountBombEnemy": 1},
    {"lv": 2, "minTimeThrow": 2, "maxTimeThrow": 4, "health": 40, "amountBombEnemy": 2}]})";
  config->LoadLevelEnemy();
  StartLevel(4);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "no entry for level index 4"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no 'dame'; using entry 0's"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "health 40 is outside 0..15"), 1);
  const std::vector<EnemyController*> enemies = Enemies();
  ASSERT_EQ(enemies.size(), 3u);
  for (EnemyController* e : enemies) {
    EXPECT_EQ(e->GetHealthBarController()->GetValueCurrent(), 15);
    EXPECT_EQ(e->dameEnemy, 1.0f);
  }
  EXPECT_EQ(ShownSlots(6, 12).size(), 2u);
}

// At the level's end the arena is hidden, all but the camera, which moves out
// of the manager so it keeps drawing (the level-end popups' backdrop).
TEST_F(FightScene, EndOfLevelHidesTheArenaButNotTheCamera) {
  StartLevel(0);
  engine::Transform* managerParent = manager->transform().parent();
  manager->OffModelEndGame();
  EXPECT_FALSE(manager->sceneObject().activeSelf());
  EXPECT_FALSE(manager->floorObj->activeSelf());
  EXPECT_EQ(manager->cameraInGame->transform().parent(), managerParent);
  EXPECT_TRUE(manager->cameraInGame->IsActiveAndEnabled());
  EXPECT_FALSE(player->IsActiveAndEnabled());
}

// Levels repeat in cycles; the boss level announces itself, and every third
// level moves the arena on to its next background.
TEST_F(FightScene, LevelIndexPicksLayoutAndArena) {
  StartLevel(kLevelsInCycle + kBossLevelIndex);
  EXPECT_EQ(manager->_EnemyIndexLevel, kBossLevelIndex);
  EXPECT_NE(rt.FindFirst<BossController>(), nullptr);
  EXPECT_EQ(user->CurrentBG(), 1);
  EXPECT_EQ(manager->meshRendererBG->material(), manager->materialsBG[1]);
  user->SetCurrentBG(3);
  StartLevel(3);
  EXPECT_EQ(user->CurrentBG(), 0);
  EXPECT_EQ(Enemies().size(), 2u);
  EXPECT_EQ(manager->EnemyRemain, 2);
}

// The tall-screen rule widens the in-level camera; 16:9 keeps its 60 degrees.
struct TallScreen : FightScene {
  static engine::RuntimeOptions Tall() {
    engine::RuntimeOptions o;
    o.device.screenWidth = 1080;
    o.device.screenHeight = 2340;
    return o;
  }
  TallScreen() : FightScene(Tall()) {}
};

TEST_F(FightScene, SixteenByNineKeepsTheFieldOfView) {
  LoadLevel(0);
  EXPECT_FLOAT_EQ(manager->cameraInGame->fieldOfView(), 60.0f);
}

TEST_F(TallScreen, TallScreenWidensTheFieldOfView) {
  LoadLevel(0);
  EXPECT_NEAR(manager->cameraInGame->fieldOfView(), 71.67f, 0.01f);
}

}  // namespace

namespace {

using game_testing::FightScene;

// A slow bomb cuts an enemy's wandering speed to two fifths for 2.5 s.
TEST_F(FightScene, SlowBombSlowsAnEnemy) {
  StartLevel(0);
  EnemyController& enemy = *Enemies()[0];
  const float speed = enemy.speedMove;
  BombController& slot = Slot(0);
  slot.bomb->SetActive(true);
  slot.SetUpBomb(TypeBomb::Slow);
  slot.GetBombPhysical()->canActive = true;
  slot.transform().SetPosition(enemy.transform().position());
  Frames(2);
  EXPECT_FALSE(Shown(slot.particle));  // a slow bomb bursts without an effect
  EXPECT_FALSE(slot.colliderBomb->enabled());
  EXPECT_FLOAT_EQ(enemy.speedMove, speed * 0.4f);
  EXPECT_TRUE(Shown(enemy.vfxSlow));
  Seconds(2.45);
  EXPECT_FLOAT_EQ(enemy.speedMove, speed * 0.4f);
  Seconds(0.1);
  EXPECT_FLOAT_EQ(enemy.speedMove, speed);
  EXPECT_FALSE(Shown(enemy.vfxSlow));
}

// An enemy killed while it holds a bomb drops it bursting in its hand, and
// that bomb still goes home two seconds later (another enemy is left, so the
// level goes on).
TEST_F(FightScene, BombInAFallingEnemysHandBursts) {
  StartLevel(2);
  EnemyController& enemy = *Enemies()[0];
  BombController& held = Slot(ShownSlots(6, 12).at(0));
  StandOnBomb(enemy, held);
  Frames(2);
  ASSERT_TRUE(enemy.enemyPhysical->isHoldBomb);
  enemy.GetHealthBarController()->SetUpValue(1);

  BombController& shot = Slot(0);
  shot.bomb->SetActive(true);
  shot.GetBombPhysical()->canActive = true;
  shot.transform().SetPosition(enemy.transform().position());
  Frames(2);
  EXPECT_TRUE(enemy._isDead);
  EXPECT_TRUE(Shown(held.particle));
  EXPECT_FALSE(held.colliderBomb->enabled());
  Seconds(2.0);
  EXPECT_FALSE(Shown(held.bomb));
  EXPECT_EQ(held.transform().parent(), held.parent.get());
  EXPECT_FALSE(held.isHold);
}

// The heal skill: one step back (never above five), its effect and the
// skill flag for one second.
TEST_F(FightScene, HealingLastsOneSecond) {
  StartLevel(0);
  player->GetHealthBarController()->SetUpValue(3);
  manager->UseSkill();
  EXPECT_EQ(PlayerHealth(), 4);
  EXPECT_TRUE(manager->isUsingSkill);
  EXPECT_TRUE(Shown(player->particleHealing));
  Seconds(1.02);
  EXPECT_FALSE(manager->isUsingSkill);
  EXPECT_FALSE(Shown(player->particleHealing));
  manager->UseSkill();
  manager->UseSkill();
  EXPECT_EQ(PlayerHealth(), 5);
}

}  // namespace
