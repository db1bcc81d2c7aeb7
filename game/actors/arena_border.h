#pragma once

#include "engine/physics/collider.h"
#include "game/data/user_data_constants.h"

// The walking flag a border collider stands for, as the player and the enemies
// keep them: `canMoveL` for the left border, `canMoveR` for the right, none
// for anything else. Touching a border clears its flag, leaving it sets it.
inline bool* BorderFlag(const engine::Collider& other, bool& canMoveL, bool& canMoveR) {
  if (other.tag() == USER_DATA::TagBorderL) return &canMoveL;
  if (other.tag() == USER_DATA::TagBorderR) return &canMoveR;
  return nullptr;
}
