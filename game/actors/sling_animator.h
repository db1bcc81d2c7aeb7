#pragma once

#include <string_view>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

// The slingshot's two animation switches, "GetObject" and "ThrowObject". On
// the slingshot's own object it also answers the events "EndShot" and
// "PLayAnimReady" of the slingshot's clips, so a shot returns to idle.
class SlingAnimator : public engine::ScriptComponent, public engine::AnimationEventReceiver {
 public:
  engine::Ref<engine::AnimationController> animator;

  void PlayAnimIdle();
  void PLayAnimReady();
  void PLayAnimShot();
  void EndShot() { PlayAnimIdle(); }

  bool OnAnimationEvent(std::string_view handler) override;
};
