/*
 * Links a button's click clip to the closing of its popup. PlayAnimClick sets the controller's
 * bool, the clip later raises its end event, and OnAnimationEvent turns that event into WaitClose.
 * A missing controller or popup is logged and the step skipped.
 */
#include "game/screens/button_ui_animation.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

void ButtonUIAnimation::PlayAnimClick() {
  engine::AnimationController* controller = animator.get();
  if (!controller) {
    engine::log::Warning(engine::Str("ButtonUIAnimation on ", sceneObject().name(), ": no animation controller"));
    return;
  }
  controller->SetBool(click, true);
}

void ButtonUIAnimation::EndAnim() {
  auto* popup = dynamic_cast<PopupWaitClose*>(itemPopup.get());
  if (!popup) {
    engine::log::Warning(engine::Str("ButtonUIAnimation on ", sceneObject().name(), ": no popup to close"));
    return;
  }
  popup->WaitClose();
}

bool ButtonUIAnimation::OnAnimationEvent(std::string_view handler) {
  // Returning false reports that the event was not handled here.
  if (handler != kEndEvent) return false;
  EndAnim();
  return true;
}
