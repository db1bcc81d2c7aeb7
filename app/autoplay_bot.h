#pragma once

#include <cstdint>
#include <vector>

#include "app/bot_finger.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/scene/script_component.h"

class BuyItemPopup;
class OnGameManager;
class PlayerController;

namespace app {

class LevelRecorder;

// Plays levels as a player would. It reads only what a player sees on the
// screen (where the bombs, the enemies, the boss's skill areas and its own aim
// point are; its own health) and acts only as a player can: it presses the
// loadout popup's buttons, pushes the joystick and lifts its finger. The home
// screen, the pause popup and the level-end popups are answered by the
// pressers beside it. The bot counts its throws, its hits and the damage it
// takes on the level the recorder is following.
//
// Its loadout: the free start when no video can be shown; otherwise now and
// then (one time in four each, drawn from its own generator) the two-bomb or
// the skill start, whose video it then watches. A
// video start that has not closed the popup after kVideoPatienceFrames (no
// video after all, or one closed early) gives way to the free start.
class AutoplayBot : public engine::ScriptComponent {
 public:
  // `seed` seeds the bot's own generator, so its choices leave the game's
  // draws as they are.
  AutoplayBot(LevelRecorder& recorder, std::uint64_t seed);

 protected:
  void OnFrame() override;

 private:
  // Picks a start on the loadout popup once it is up and uncovered.
  void ChooseLoadout();
  // False (and logged once per cause) when the button could not be pressed.
  [[nodiscard]] bool Press(const char* button);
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

  engine::Ref<LevelRecorder> recorder_;
  // The loadout popup it chose on last, and the frames since that choice.
  engine::Ref<BuyItemPopup> choseOn_;
  int framesSinceChoice_ = 0;
  bool choseFree_ = false;
  // The start taken last ("free", "two-bomb", "skill"), for the level's score.
  const char* start_ = "";
  engine::Random random_;
  // What stopped the last press, so a lasting cause is logged once.
  BotFinger finger_;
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
