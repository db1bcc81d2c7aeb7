#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/animation_event_receiver.h"
#include "game/actors/model_anim_control.h"

// The boss's model: the skill clip's cast moment calls CallBackBegin.
class BossModelling : public ModelAnimControl, public engine::AnimationEventReceiver {
 public:
  // Installed by the boss before every skill animation; stays set after use.
  std::function<void()> CallBackBegin;

  void BeginSkill();
  void EndSkill() { PlayAnimIdleBoss(); }

  bool OnAnimationEvent(std::string_view handler) override;
};
