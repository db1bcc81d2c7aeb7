/*
 * Checks two timed effects by stepping the runtime in fixed frames and reading which objects are
 * switched on. The skill area runs from its own activation through warning, strike and
 * disappearance. The enemy skill starts from an animation event and gives the enemy back its
 * activity when the time is up.
 */
#include "game/actors/skill_effect.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/skill_cotroller.h"

namespace {

constexpr double kFrame = 0.02;

struct SkillAreaTest : ::testing::Test {
  engine::Runtime rt;
  engine::SceneObject* area = nullptr;
  engine::SceneObject* ground = nullptr;
  engine::SceneObject* strike = nullptr;

  SkillAreaTest() {
    engine::ConstructionScope scope(rt);
    area = &rt.CreateObject("area");
    ground = &rt.CreateObject("ground", area);
    strike = &rt.CreateObject("strike", area);
    auto& effect = area->AddComponent<SkillEffect>();
    effect.vfxGround = ground;
    effect.objEffect = strike;
    // Left off so that a test's own SetActive(true) marks time zero of the run.
    area->SetActive(false);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) rt.Tick(kFrame);
  }
};

// Switched on, an area warns for 2 s, hurts for 2.25 s, and is gone 0.5 s
// later; switched on again midway, it starts over from the warning.
TEST_F(SkillAreaTest, WarnsHurtsAndGoes) {
  area->SetActive(true);
  EXPECT_TRUE(ground->activeSelf());
  EXPECT_FALSE(strike->activeSelf());
  // Samples sit on either side of each change: 1.98 and 2.02 s around the strike's start at 2 s,
  // then 4.24 and 4.28 s around its end at 4.25 s.
  Seconds(1.98);
  EXPECT_FALSE(strike->activeSelf());
  Seconds(0.04);
  EXPECT_TRUE(strike->activeSelf());
  Seconds(2.22);
  EXPECT_TRUE(strike->activeSelf());
  Seconds(0.04);
  EXPECT_FALSE(strike->activeSelf());
  EXPECT_TRUE(area->activeSelf());
  Seconds(0.5);
  EXPECT_FALSE(area->activeSelf());

  area->SetActive(true);
  Seconds(3.0);
  EXPECT_TRUE(strike->activeSelf());
  // Off and on again at 3 s. A wait left over from the first run would switch the area off at 4.75
  // s, only 1.75 s into the new one.
  area->SetActive(false);
  area->SetActive(true);
  EXPECT_FALSE(strike->activeSelf());
  Seconds(2.1);
  EXPECT_TRUE(strike->activeSelf());
}

// The enemy skill: its effect shows and the enemy stands frozen for 1 s.
TEST(SkillCotroller, FreezesTheEnemyForASecond) {
  engine::Runtime rt;
  engine::SceneObject& o = rt.CreateObject("enemy");
  auto& enemy = o.AddComponent<EnemyController>();
  auto& skill = o.AddComponent<SkillCotroller>();
  engine::SceneObject& aura = rt.CreateObject("aura", &o);
  aura.SetActive(false);
  skill.enemyController = &enemy;
  skill.SkillPlayer.push_back(&aura);
  EXPECT_TRUE(skill.OnAnimationEvent("EnemyGetSkill"));
  EXPECT_TRUE(aura.activeSelf());
  EXPECT_FALSE(enemy.canActivity);
  // 51 frames are 1.02 s, one frame past the freeze.
  for (int i = 0; i < 51; ++i) rt.Tick(kFrame);
  EXPECT_FALSE(aura.activeSelf());
  EXPECT_TRUE(enemy.canActivity);

  skill._idsSkillCurrent = 1;  // another skill: nothing
  skill.EnemyGetSkill();
  EXPECT_FALSE(aura.activeSelf());
}

}  // namespace
