/*
 * Follows a button click from PlayAnimClick to the closing of a popup. The click sets an animator
 * bool, the controller moves to the Click state, and the event at the end of that clip reaches
 * EndAnim, which calls WaitClose on the popup. The fixture freezes game time, so the animator has
 * to run on unscaled time for this chain to finish.
 */
#include "game/screens/button_ui_animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator_definition.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

class FakePurchasePopup : public engine::ScriptComponent, public PopupWaitClose {
 public:
  int closes = 0;
  void WaitClose() override { ++closes; }
};

std::shared_ptr<const engine::AnimatorDefinition> ClickAnimation() {
  auto def = std::make_shared<engine::AnimatorDefinition>();
  def->parameters = {engine::AnimatorParameter::Bool(ButtonUIAnimation::click)};
  // The event sits at 0.5 s, the very end of a clip that does not loop, so it fires once per play.
  def->states = {{.name = "Idle", .clip = {.name = "idle", .length = 1, .loops = true}},
                 {.name = "Click", .clip = {.name = "click", .length = 0.5f, .events = {{0.5f, "EndAnim"}}}}};
  def->transitions = {
      engine::AnimatorTransition::FromAny("Click", {engine::TransitionCondition::IsTrue(ButtonUIAnimation::click)})};
  return def;
}

struct ButtonUiAnimationTest : ::testing::Test {
  // Must stay the first member: the references below are initialised in order from objects this
  // runtime creates.
  engine::Runtime rt;
  engine::SceneObject& button = rt.CreateObject("BtnSlotBomb");
  engine::AnimationController& animator = button.AddComponent<engine::AnimationController>(ClickAnimation());
  ButtonUIAnimation& click = button.AddComponent<ButtonUIAnimation>();
  FakePurchasePopup& popup = rt.CreateObject("BuyItemPopup").AddComponent<FakePurchasePopup>();

  ButtonUiAnimationTest() {
    // The purchase popup holds the world at time scale 0 while it is open.
    animator.SetUpdateMode(engine::AnimationController::UpdateMode::Unscaled);
    rt.clock().SetTimeScale(0.0f);
    click.animator = &animator;
  }
};

TEST_F(ButtonUiAnimationTest, TheClickAnimationsEndClosesThePopupOnce) {
  click.itemPopup = &popup;
  click.PlayAnimClick();
  EXPECT_TRUE(animator.GetBool(ButtonUIAnimation::click));
  // 15 frames of 0.02 s make 0.3 s, short of the event at 0.5 s; the 30 after them reach 0.9 s,
  // well past it.
  for (int i = 0; i < 15; ++i) rt.Tick(0.02);
  EXPECT_TRUE(animator.IsInState("Click"));
  EXPECT_EQ(popup.closes, 0);
  for (int i = 0; i < 30; ++i) rt.Tick(0.02);
  EXPECT_EQ(popup.closes, 1);
}

TEST_F(ButtonUiAnimationTest, EndWithoutAPopupThatCanCloseIsLogged) {
  engine::CaptureSink log;
  // A plain ScriptComponent fits the field but is no PopupWaitClose, so it ends in the same
  // warning as null.
  click.itemPopup = &rt.CreateObject("NotAPopup").AddComponent<engine::ScriptComponent>();
  click.EndAnim();
  click.itemPopup = nullptr;
  click.EndAnim();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no popup to close"), 2);
}

}  // namespace
