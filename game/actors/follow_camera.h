#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

// Turns its object to look at the level's camera rig every frame (health bars
// over the characters face the player's view). While neither it nor the rig
// has moved since it last turned, it is already facing the way it would turn.
class FollowCamera : public engine::ScriptComponent {
 protected:
  void OnFrame() override;

 private:
  engine::Ref<const engine::Transform> _lookedAt;
  std::uint64_t _turnedAt = 0;  // placement number after the last turn
};
