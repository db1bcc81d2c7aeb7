#pragma once

#include "engine/scene/script_component.h"

// Turns its object to look at the level's camera rig every frame (health bars
// over the characters face the player's view).
class FollowCamera : public engine::ScriptComponent {
 protected:
  void OnFrame() override;
};
