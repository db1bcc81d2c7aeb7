#pragma once

#include "engine/core/ref.h"
#include "game/actors/character_modelling.h"

class PlayerController;
class PlayerPhysical;

// The player's model (also the figure of the home screen, the shop and the
// level-end popups): answers its clips' events.
class PlayerModelling : public CharacterModelling {
 public:
  // Unset on the display figures outside the fight.
  engine::Ref<PlayerController> player;
  engine::Ref<PlayerPhysical> playerPhysical;

  // Idle, and the character may walk again.
  void EndThrowObject() override;
  // Under the second control scheme the pick-up pose ends with its clip.
  void EndGetObject() override;
  // The level is lost.
  void EndDeath() override;
  void EndHit() override;
};
