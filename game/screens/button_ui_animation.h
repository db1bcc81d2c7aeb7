#pragma once

#include <string_view>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

// What a popup offers to the click animation of one of its buttons: the
// purchase popup closes itself once the animation has played out.
class PopupWaitClose {
 public:
  virtual void WaitClose() = 0;

 protected:
  ~PopupWaitClose() = default;
};

// Plays a purchase-popup button's click animation and closes the popup when
// it ends. Put it on the object of the button's animation controller, whose
// click clip raises "EndAnim" at its end:
//
//   auto& click = button.AddComponent<ButtonUIAnimation>();
//   click.animator = &button.AddComponent<engine::AnimationController>(definition);
//   click.itemPopup = &popup;          // a component that is a PopupWaitClose
//   ... once the purchase is paid: click.PlayAnimClick();
//
// Nothing wires PlayAnimClick to the button's tap: the popup starts it when
// the purchase it stands for has gone through (a watched video, say). The
// popup holds time at 0 while it is open, so give the controller unscaled
// updates.
class ButtonUIAnimation : public engine::ScriptComponent, public engine::AnimationEventReceiver {
 public:
  // The controller's bool parameter that starts the click animation.
  static constexpr const char* click = "Click";
  // The clip event that ends it.
  static constexpr const char* kEndEvent = "EndAnim";

  engine::Ref<engine::AnimationController> animator;
  // The popup to close; it must implement PopupWaitClose.
  engine::Ref<engine::ScriptComponent> itemPopup;

  void PlayAnimClick();
  // The popup's WaitClose.
  void EndAnim();

  bool OnAnimationEvent(std::string_view handler) override;
};
