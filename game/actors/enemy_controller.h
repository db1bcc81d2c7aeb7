#pragma once

#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/scene/script_component.h"
#include "game/actors/type_bomb.h"
#include "game/session/i_game_subscriber.h"

class CurveLine;
class EnemyModelling;
class EnemyPhysical;
class HealthBarController;
class SlingAnimator;

// An enemy on the far side of the arena: wanders its arc around the centre in
// short random bouts, picks up the bombs placed on its side, aims at the
// player and throws after a random delay; ice bombs freeze it, slow bombs slow
// it. The last enemy to finish dying starts the player's win. A mini boss
// (isBoss) turns the bombs it picks up into skill bombs. Decisions here;
// contacts in EnemyPhysical; the model and its events in EnemyModelling.
class EnemyController final : public engine::ScriptComponent, public IGameSubscriber {
 public:
  engine::Ref<EnemyModelling> enemyModelling;
  engine::Ref<EnemyPhysical> enemyPhysical;
  engine::Ref<engine::Transform> endPointTarget;
  // Degrees per second while wandering.
  float speedMove = 40.0f;
  engine::Ref<CurveLine> curveLine;
  // The visible enemy, hidden when its death is over.
  engine::Ref<engine::SceneObject> enemyObject;
  engine::Ref<SlingAnimator> slingAnimator;
  engine::Ref<engine::SceneObject> vfxIce;
  engine::Ref<engine::SceneObject> vfxSlow;
  // Range of the first wandering bout, in seconds.
  float minM = 1.0f;
  float maxM = 2.5f;
  // Range of the first throw delay; the level table replaces it.
  float minT = 0.1f;
  float maxT = 3.0f;
  float dameEnemy = 1.0f;
  bool isBoss = false;
  engine::Ref<HealthBarController> healthBarController;
  bool _canMoveL = true;
  bool _canMoveR = true;
  bool canMove = true;
  // False while frozen.
  bool canActivity = true;
  engine::Vec3 _directionMove;
  bool _oneTime = false;
  bool _isDead = false;
  float _randTimeMove = 0.0f;
  float _timeMove = 0.0f;
  float _randTimeThrow = 0.0f;
  float _timeThrow = 0.0f;
  // Wandering direction: 1, -1, or 0 (standing still).
  float _ranDir = 0.0f;
  // speedMove as it was on the first frame; a slow ends back at it.
  float _oldSpeed = 0.0f;

  void GamePrepare() override {}
  void GameStart() override {}
  void GameRevival() override {}
  void GamePause() override {}
  void GameResume() override {}
  void GameOver() override {}
  void GameCompleted() override {}

  // Starts dying, once.
  void EnemyDeath();
  // The death animation is over: hidden, and the win once no enemy is left.
  void SetFXEnemyDead();
  void SetEffectTypeBomb(TypeBomb typeBomb);
  void SetIceEffect();
  void SetSlowEffect();
  void ResetThrow();
  void MoveHonzital(float axisHorizontal);
  HealthBarController* GetHealthBarController() const { return healthBarController.get(); }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool PlayerIsDead() const;
  void EnemyMovement();
  void ResetMove();
  void SetEndPointTarget();
  void EnemyThrowBomb();
  void ThrowBomb();
  engine::Sequence IEIce();
  engine::Sequence IESlow();
};
