#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/render/particle_effect.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "game/actors/auto_deactive_eff.h"
#include "game/actors/follow_camera.h"
#include "game/actors/pet_follow.h"
#include "game/actors/shining_item.h"
#include "support/fight_session.h"

namespace {

constexpr double kFrame = 0.02;

void Seconds(engine::Runtime& rt, double s) {
  for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) rt.Tick(kFrame);
}

// A burst switches itself off when its particles stop; shown again while its
// last watch still waits, it stays on for the whole new run.
TEST(AutoDeactiveEff, SwitchesOffWhenTheBurstEnds) {
  engine::Runtime rt;
  engine::SceneObject& o = rt.CreateObject("burst");
  o.AddComponent<engine::ParticleEffect>(0.5f, false);
  o.AddComponent<AutoDeactiveEff>();
  Seconds(rt, 0.3);
  EXPECT_TRUE(o.activeSelf());
  Seconds(rt, 0.3);
  EXPECT_FALSE(o.activeSelf());

  o.SetActive(true);
  Seconds(rt, 0.4);
  o.SetActive(false);
  o.SetActive(true);  // a fresh run
  Seconds(rt, 0.4);
  EXPECT_TRUE(o.activeSelf());
  Seconds(rt, 0.2);
  EXPECT_FALSE(o.activeSelf());
}

// A shine sweeps "_TimeController" from 0 to 1 over shiningTime with
// "_Width" set, holds a second, clears the width, and the next frame starts
// the next shine.
TEST(ShiningItem, SweepsEveryTwoSeconds) {
  engine::Runtime rt;
  engine::SceneObject& o = rt.CreateObject("item");
  auto& image = o.AddComponent<engine::Image>();
  auto& shine = o.AddComponent<ShiningItem>();
  rt.Tick(kFrame);
  EXPECT_EQ(shine.sr.get(), &image);
  EXPECT_FLOAT_EQ(shine.GetFloat("_Width"), 0.2f);
  Seconds(rt, 0.5);
  EXPECT_NEAR(shine.GetFloat("_TimeController"), 0.5f, 0.05f);
  double full = -1.0, cleared = -1.0;
  for (int i = 0; i < 150 && cleared < 0.0; ++i) {
    rt.Tick(kFrame);
    if (full < 0.0 && shine.GetFloat("_TimeController") == 1.0f) full = rt.clock().time();
    if (shine.GetFloat("_Width") == 0.0f) cleared = rt.clock().time();
  }
  EXPECT_NEAR(full, 1.0, 2 * kFrame);
  EXPECT_NEAR(cleared, 2.0, 3 * kFrame);
  rt.Tick(kFrame);
  EXPECT_FLOAT_EQ(shine.GetFloat("_Width"), 0.2f);
  EXPECT_LT(shine.GetFloat("_TimeController"), 0.1f);
  EXPECT_FLOAT_EQ(shine.GetFloat("_Colour"), 0.0f);  // not a shine property
}

TEST(PetFollow, EasesTowardTheTargetAndOffset) {
  engine::Runtime rt;
  engine::Transform& target = rt.CreateObject("player").transform();
  target.SetPosition({4.0f, 0.0f, 0.0f});
  auto& follow = rt.CreateObject("pet").AddComponent<PetFollow>();
  follow.targetTransfrom = &target;
  follow.timeFollow = 10.0f;
  follow.offsetTf = {0.0f, 1.0f, 0.0f};
  rt.Tick(kFrame);  // a fifth of the way
  EXPECT_NEAR(follow.transform().position().x, 0.8f, 1e-4f);
  EXPECT_NEAR(follow.transform().position().y, 0.2f, 1e-4f);
  rt.Tick(0.5);  // the factor is clamped: all the way
  EXPECT_EQ(follow.transform().position(), (engine::Vec3{4.0f, 1.0f, 0.0f}));
}

struct FollowCameraTest : game_testing::SessionFixture {};

// A health bar faces the level's camera rig every frame: after its character
// walks or turns, after the rig moves, and when nothing moved at all.
TEST_F(FollowCameraTest, FacesTheCameraRigAfterEitherMoves) {
  engine::SceneObject& rig = rt.CreateObject("Rig");
  rig.transform().SetPosition({0, 8, -10});
  manager->tranformCamera = &rig.transform();
  engine::SceneObject& character = rt.CreateObject("Character");
  engine::SceneObject& bar = rt.CreateObject("Bar", &character);
  bar.transform().SetLocalPosition({0, 2, 0});
  bar.AddComponent<FollowCamera>();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing yet", [] {}},
      {"the character walked",
       [&] {
         character.transform().SetPosition({3, 0, 1});
       }},
      {"the character turned",
       [&] {
         character.transform().SetEulerAngles({0, 70, 0});
       }},
      {"nothing moved", [] {}},
      {"the rig moved",
       [&] {
         rig.transform().SetPosition({-6, 4, -2});
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    rt.Tick(kFrame);
    const engine::Vec3 toRig = (rig.transform().position() - bar.transform().position()).Normalized();
    const engine::Vec3 facing = bar.transform().forward();
    EXPECT_NEAR(facing.x, toRig.x, 1e-4f) << what;
    EXPECT_NEAR(facing.y, toRig.y, 1e-4f) << what;
    EXPECT_NEAR(facing.z, toRig.z, 1e-4f) << what;
  }
}

}  // namespace
