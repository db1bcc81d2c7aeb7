// The pose driver shows a clip on a model of rigid parts: it turns and
// moves the parts its tracks name, eases into each new state, and while the
// hold point carries something, points the reaching arm at it.
#include "game/actors/pose_driver.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_controller.h"
#include "engine/math/quat.h"
#include "engine/runtime/runtime.h"

namespace {

using engine::JointKey;
using engine::Vec3;

constexpr double kFrame = 0.02;

// Two states: "Swing" turns the arm from 0 to 90 degrees about x over its
// second and lifts the whole figure; "Rest" names nothing.
std::shared_ptr<const engine::AnimatorDefinition> Definition() {
  auto d = std::make_shared<engine::AnimatorDefinition>();
  d->parameters = {engine::AnimatorParameter::Bool("Swing")};
  d->states = {{.name = "Rest", .clip = {.name = "rest", .length = 1.0f, .loops = true}},
               {.name = "Swing",
                .clip = {.name = "swing",
                         .length = 1.0f,
                         .loops = false,
                         .tracks = {{"Arm", {JointKey{0.0f, {}, {}}, JointKey{1.0f, {90.0f, 0.0f, 0.0f}, {}}}},
                                    {"Pose", {JointKey{0.0f, {}, {0.0f, 0.5f, 0.0f}}}}}}}};
  d->transitions = {engine::AnimatorTransition::FromAny("Swing", {engine::TransitionCondition::IsTrue("Swing")}),
                    engine::AnimatorTransition::FromAny("Rest", {engine::TransitionCondition::IsFalse("Swing")})};
  d->defaultState = "Rest";
  return d;
}

struct Figure {
  engine::Runtime rt;
  engine::SceneObject& model = rt.CreateObject("Model");
  engine::SceneObject& pose = rt.CreateObject("Pose", &model);
  engine::SceneObject& arm = rt.CreateObject("Arm", &pose);
  engine::SceneObject& hold = rt.CreateObject("Hold", &model);
  engine::AnimationController* animator = nullptr;
  PoseDriver* driver = nullptr;

  Figure() {
    arm.transform().SetLocalPosition({0.4f, 0.2f, 0.0f});
    hold.transform().SetLocalPosition({0.3f, 0.3f, 1.0f});
    animator = &model.AddComponent<engine::AnimationController>(Definition());
    driver = &model.AddComponent<PoseDriver>();
    driver->reachJoint = "Arm";
    driver->holdPoint = &hold.transform();
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) rt.Tick(kFrame);
  }
  float ArmAngle() const { return engine::Angle(arm.transform().localRotation(), engine::Quat::Identity()); }
  // Where the arm's hanging axis (-y) points, in the model's space.
  Vec3 ArmPointing() const { return arm.transform().localRotation() * Vec3{0.0f, -1.0f, 0.0f}; }
};

// The arm follows its track from the state's start, after a short ease in;
// leaving the state, it eases back to rest rather than jumping.
TEST(PoseDriver, TurnsThePartsTheClipNamesAndEasesBetweenStates) {
  Figure f;
  f.Seconds(0.5);
  EXPECT_LT(f.ArmAngle(), 0.5f);
  f.animator->SetBool("Swing", true);
  f.Seconds(0.5);
  EXPECT_NEAR(f.ArmAngle(), 45.0f, 8.0f);
  EXPECT_NEAR(f.pose.transform().localPosition().y, 0.5f, 0.01f);
  f.Seconds(0.6);
  EXPECT_NEAR(f.ArmAngle(), 90.0f, 1.0f) << "a clip that does not loop holds its end";

  f.animator->SetBool("Swing", false);
  f.Seconds(kFrame);
  EXPECT_GT(f.ArmAngle(), 60.0f) << "the first frame of the new state eases, not jumps";
  f.Seconds(0.3);
  EXPECT_LT(f.ArmAngle(), 0.5f);
  EXPECT_NEAR(f.pose.transform().localPosition().y, 0.0f, 0.01f);
}

// While the hold point has something under it, the arm points at it,
// whatever the clip says; when it is let go, the clip has the arm again.
TEST(PoseDriver, TheReachingArmPointsAtWhatTheHoldPointCarries) {
  Figure f;
  engine::SceneObject& bomb = f.rt.CreateObject("Bomb", &f.hold);
  f.Seconds(0.2);
  const Vec3 toHold = (f.hold.transform().localPosition() - f.arm.transform().localPosition()).Normalized();
  EXPECT_GT(engine::Dot(f.ArmPointing(), toHold), 0.999f);

  bomb.transform().SetParent(nullptr, true);
  f.Seconds(0.2);
  EXPECT_LT(f.ArmAngle(), 0.5f);
}

}  // namespace
