#pragma once

#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/scene/script_component.h"
#include "game/actors/type_option.h"
#include "game/session/i_game_subscriber.h"

class CurveLine;
class HealthBarController;
class PlayerModelling;
class PlayerPhysical;
class SlingAnimator;

// The player's character: walks an arc around the arena centre with the
// joystick, picks up bombs by touching them, aims and throws on release,
// takes damage, heals, dies (the level is lost) or plays the win sequence (the
// level is won). Decisions and movement here; contacts in PlayerPhysical; the
// model and its animation events in PlayerModelling.
class PlayerController : public engine::ScriptComponent, public IGameSubscriber {
 public:
  engine::Ref<PlayerModelling> playerModelling;
  engine::Ref<PlayerPhysical> playerPhysical;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> endPointTarget;
  engine::Ref<CurveLine> curveLine;
  engine::Ref<HealthBarController> healthBarController;
  engine::Ref<engine::Transform> winTranfoemCamera;
  engine::Ref<engine::SceneObject> vfxWin;
  engine::Ref<SlingAnimator> slingAnimator;
  float damePlayer = 1.0f;
  engine::Ref<engine::SceneObject> particleHealing;
  bool _canMoveL = true;
  bool _canMoveR = true;
  bool canMove = true;
  bool isDeath = false;
  bool canActivity = true;
  bool oneTime = false;
  engine::Vec3 _directionMove;
  engine::Vec3 _MaxMove;

  void GamePrepare() override { canActivity = true; }
  void GameStart() override {}
  void GameRevival() override {}
  void GamePause() override {}
  void GameResume() override {}
  void GameOver() override {}
  void GameCompleted() override { canActivity = false; }

  void PlayerHealing();
  void SetUpWin();
  void PlayerDeath();
  void MoveHonzital(float axisHorizontal);
  PlayerPhysical* GetPlayerPhysical() const { return playerPhysical.get(); }
  HealthBarController* GetHealthBarController() const { return healthBarController.get(); }
  // The control scheme in force: the remote OptionMove, read every frame.
  static TypeOption CurrentOption();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float JoystickHorizontal() const;
  void PlayerMovement();
  // The aim point: the character's position turned half way round the
  // centre, one unit lower.
  void SetEndPointTarget();
  void Option1();
  void Option2();
  // Whether this frame's primary release is the throw: the finger lifted,
  // wherever it was pressed (the arena, the joystick), unless a control took
  // its press: a tap on a button (pause, a skill, a popup's) is that
  // button's alone.
  bool ReleaseThrows() const;
  void Throw();
  void FlyCameraToWin();
  engine::Sequence IEHealing();
  engine::Sequence IEWinComplete();
};
