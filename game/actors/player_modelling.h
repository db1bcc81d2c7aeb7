#pragma once

#include <string_view>

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/ref.h"
#include "game/actors/model_anim_control.h"

class PlayerController;
class PlayerPhysical;

// The player's model (also the figure of the home screen, the shop and the
// level-end popups): answers its clips' events.
class PlayerModelling : public ModelAnimControl, public engine::AnimationEventReceiver {
 public:
  // Unset on the display figures outside the fight.
  engine::Ref<PlayerController> player;
  engine::Ref<PlayerPhysical> playerPhysical;

  // The throw clip is over: idle, and the character may walk again.
  void EndThrowObject();
  void BeginThrow() {}
  // Under the second control scheme the pick-up pose ends with its clip.
  void EndGetObject();
  // The death clip is over: the level is lost.
  void EndDeath();
  void EndHit();
  // The swap moment of the change-skin clip: the skin that is current now.
  void ChangeSkin();
  void EndChangeSkin();
  void MoveHonzital(float axisHorizontal) { PlayAnimMoveHonzital(axisHorizontal); }

  bool OnAnimationEvent(std::string_view handler) override;
};
