/*
 * Drives a health bar and reads back its whole-number value and the fill of its image. Damage
 * given to SetValue changes the value at once but reaches the fill only as frames pass. SetUpValue
 * and Healing are read back with no frame in between, so they must write the fill directly.
 */
#include "game/actors/health_bar_controller.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

struct HealthBarTest : ::testing::Test {
  engine::Runtime rt;
  HealthBarController* bar = nullptr;
  engine::Image* fill = nullptr;

  // GoogleTest builds the fixture without arguments, so the default starts the tests at 5, a full
  // band.
  explicit HealthBarTest(int start = 5) {
    engine::ConstructionScope scope(rt);
    engine::SceneObject& o = rt.CreateObject("bar");
    fill = &rt.CreateObject("fill", &o).AddComponent<engine::Image>();
    bar = &o.AddComponent<HealthBarController>();
    bar->healthBar = fill;
    bar->valueCurrent = start;
  }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest frame: 0.25 s is 12.5 frames and runs 13, so two such calls
    // outlast the half-second tween.
    for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) rt.Tick(0.02);
  }
};

// The bar shows the remainder within the current band of five; damage tweens
// the fill over half a second and truncates toward zero.
TEST_F(HealthBarTest, DamageTweensToTheTableEntry) {
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  EXPECT_FALSE(bar->SetValue(1.0f));
  EXPECT_EQ(bar->GetValueCurrent(), 4);
  Seconds(0.25);
  EXPECT_GT(fill->fillAmount(), 0.79f);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.79f);
  EXPECT_FALSE(bar->SetValue(3.9f));  // 3 steps
  EXPECT_EQ(bar->GetValueCurrent(), 1);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.21f);
  EXPECT_TRUE(bar->SetValue(7.0f));  // never below zero
  EXPECT_EQ(bar->GetValueCurrent(), 0);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
}

TEST_F(HealthBarTest, SetUpAndHealingShowAtOnce) {
  struct Case {
    float setUp;
    float heal;  // 0: no healing
    int value;
    float fill;
  };
  // One bar serves all cases, so SetUpValue must replace what the last case left. 12 is two bands
  // and 2 more, which shows 0.4; healing it by 1 gives 5, not 13.
  for (const Case c : {Case{12, 0, 12, 0.4f}, Case{5, 1, 5, 1.0f}, Case{4, 1, 5, 1.0f}, Case{12, 1, 5, 1.0f},
                       Case{2.7f, 0, 2, 0.4f}}) {
    bar->SetUpValue(c.setUp);
    if (c.heal > 0) bar->Healing(c.heal);
    EXPECT_EQ(bar->GetValueCurrent(), c.value) << c.setUp << " + " << c.heal;
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill);
  }
  // An enemy bar of 12 after 2 damage is full again (10 points).
  bar->SetUpValue(12);
  bar->SetValue(2);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
}

TEST_F(HealthBarTest, HealingStopsARunningFill) {
  bar->SetValue(2);
  Seconds(0.1);
  // 5 - 2 + 1 = 4, whose fill is 0.79; a tween still running would move on to the fill for 3.
  bar->Healing(1);
  Seconds(0.5);
  EXPECT_EQ(bar->GetValueCurrent(), 4);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.79f);
}

TEST_F(HealthBarTest, HealthOutsideTheTableIsClamped) {
  engine::CaptureSink log;
  bar->SetUpValue(20);
  EXPECT_EQ(bar->GetValueCurrent(), 15);
  bar->SetUpValue(-1);
  EXPECT_EQ(bar->GetValueCurrent(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "is outside 0..15"), 2);
}

}  // namespace
