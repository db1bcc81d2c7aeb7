#pragma once

#include <vector>

#include "app/button_presser.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/scene/script_component.h"

class HomePanel;
class OnGameManager;
class PlayerController;

namespace app {

class LevelFlow;

// Plays levels as a player would. It reads only what a player sees on the
// screen (where the bombs, the enemies, the boss's skill areas and its own aim
// point are; its own health) and acts only as a player can: it presses the
// home screen's play button, pushes the joystick and lifts its finger. The
// bot counts its throws, its hits and the damage it takes on the level the
// level flow is following.
class AutoplayBot : public engine::ScriptComponent {
 public:
  explicit AutoplayBot(LevelFlow& flow);

 protected:
  void OnFrame() override;

 private:
  void PressPlayOnTheHomeScreen();
  void Play(OnGameManager& manager, PlayerController& player);
  // The joystick's horizontal value that walks the player to `targetX`.
  float WalkToward(float playerX, float targetX) const;
  void Touch(bool down);
  void CountHits();
  // The x of the enemy to aim at, led by the bomb's one-second flight.
  bool AimTargetX(float aimX, float& targetX);
  bool DodgeSkillAreas(const engine::Vec3& player, float& axis) const;
  bool DodgeIncoming(const engine::Vec3& player, float& axis) const;
  void SetJoystick(float x);

  engine::Ref<LevelFlow> flow_;
  // The home screen whose play button it pressed last.
  engine::Ref<HomePanel> pressedOn_;
  // What stopped the last press, so a lasting cause is logged once.
  PressResult lastRefusal_ = PressResult::Pressed;
  bool wasPlaying_ = false;
  bool fingerDown_ = false;
  bool wasHolding_ = false;
  int healthSum_ = -1;
  int playerHealth_ = -1;
  // Enemy positions last frame, to lead moving targets.
  std::vector<engine::Vec3> lastEnemies_;
  std::vector<engine::Vec3> enemyVelocities_;
};

}  // namespace app
