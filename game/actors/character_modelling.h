#pragma once

#include <string_view>

#include "engine/animation/animation_event_receiver.h"
#include "game/actors/model_anim_control.h"

// A fighting character's model (the player's and the enemies'): the clip
// events both answer, by handler name, and the steps they answer alike. Each
// character says what the end of its throw, pick-up, death and hit clips does.
class CharacterModelling : public ModelAnimControl, public engine::AnimationEventReceiver {
 public:
  // The throw clip is over.
  virtual void EndThrowObject() = 0;
  void BeginThrow() {}
  virtual void EndGetObject() {}
  // The death clip is over.
  virtual void EndDeath() = 0;
  virtual void EndHit() = 0;
  // The swap moment of the change-skin clip: the skin that is current now.
  void ChangeSkin();
  void EndChangeSkin();
  void MoveHonzital(float axisHorizontal) { PlayAnimMoveHonzital(axisHorizontal); }

  // False for a handler name the character does not know, so the animation
  // controller can report it.
  bool OnAnimationEvent(std::string_view handler) override;
};
