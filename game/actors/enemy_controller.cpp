/*
 * Runs an enemy's turn frame by frame: empty-handed it circles the arena's centre in random
 * stretches, and with a bomb in hand it stops, aims once and throws after a delay. EnemyPhysical
 * owns the held bomb; this class reads its isHoldBomb to choose between the two and hands it the
 * curve, model and sling for the throw. Ice and slow effects work by changing canActivity and
 * speedMove for a while. Death first plays the clip, and SetFXEnemyDead then takes the enemy off
 * the shared count and may start the win.
 */
#include "game/actors/enemy_controller.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/curve_line.h"
#include "game/actors/enemy_modelling.h"
#include "game/actors/enemy_physical.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/player_controller.h"
#include "game/actors/sling_animator.h"
#include "game/session/on_game_manager.h"

namespace {

constexpr engine::Vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr double kIceSeconds = 2.0;
constexpr double kSlowSeconds = 2.5;
// A speed of 10 drops to 4.
constexpr float kSlowFactor = 2.0f / 5.0f;

}  // namespace

void EnemyController::OnFirstFrame() {
  OnGameManager& manager = OnGameManager::Instance();
  manager.AddSubcriber(*this);
  const LevelEnemyData& level = manager.CurrentLevelData();
  minT = level.minTimeThrow;
  maxT = level.maxTimeThrow;
  dameEnemy = level.dame;
  if (HealthBarController* health = healthBarController.get()) health->SetUpValue(level.health);

  engine::Random& random = runtime().random();
  _ranDir = random.Below(2) == 0 ? -1.0f : 1.0f;
  _randTimeMove = random.FloatRange(minM, maxM);
  _randTimeThrow = random.FloatRange(minT, maxT);
  _timeMove = 0.0f;
  _timeThrow = 0.0f;
  // Kept as the full speed that IESlow returns to, so it has to be taken before a slow changes
  // speedMove.
  _oldSpeed = speedMove;
}

bool EnemyController::PlayerIsDead() const {
  const PlayerController* player = OnGameManager::Instance().GetPlayerController();
  return player && player->isDeath;
}

void EnemyController::OnFrame() {
  if (!canActivity || _isDead || PlayerIsDead()) return;
  const EnemyPhysical* physical = enemyPhysical.get();
  if (physical && physical->isHoldBomb) {
    // Runs once per hold: the aim is fixed where the player stood at that moment, so moving away
    // can dodge the throw. The latch clears when the enemy walks again.
    if (!_oneTime) {
      SetEndPointTarget();
      _oneTime = true;
      ResetMove();
      canMove = false;
    }
    EnemyThrowBomb();
    return;
  }
  if (canMove) {
    EnemyMovement();
    _oneTime = false;
  }
}

void EnemyController::EnemyMovement() {
  _timeMove += runtime().clock().deltaTime();
  if (_timeMove >= _randTimeMove) {
    ResetMove();
    return;
  }
  // Seen from the enemies' side the borders swap: "BorderL" stops the
  // positive direction.
  if ((!_canMoveL && _ranDir >= 1.0f) || (!_canMoveR && _ranDir <= -1.0f)) return;
  // The sign picks the turning sense around the vertical axis: 1 gives (0, -1, 0) and -1 gives (0,
  // 1, 0). At 0 the axis has no length, so the rotation is skipped and the model is only told to
  // stand.
  _directionMove = kDown * _ranDir;
  const engine::Transform* centre = OnGameManager::Instance().GetTargetObject();
  if (centre && _ranDir != 0.0f) {
    transform().RotateAround(centre->position(), _directionMove, speedMove * runtime().clock().deltaTime());
  }
  if (EnemyModelling* model = enemyModelling.get()) model->PlayAnimMoveHonzital(_ranDir);
  if (CurveLine* curve = curveLine.get()) curve->ResetLine();
}

void EnemyController::ResetMove() {
  engine::Random& random = runtime().random();
  _timeMove = 0.0f;
  if (random.IntRange(0, 5) == 0) {
    _ranDir = 0.0f;
  } else {
    // A moving enemy turns round, and one that stood still sets off with 1: the sequence 1, -1, 1
    // continues until a draw of 0 inserts a pause.
    _ranDir = _ranDir == 1.0f ? -1.0f : 1.0f;
  }
  _randTimeMove = random.FloatRange(1.0f, 2.5f);
}

void EnemyController::SetEndPointTarget() {
  engine::Transform* aim = endPointTarget.get();
  const PlayerController* player = OnGameManager::Instance().GetPlayerController();
  if (!aim || !player) return;
  // One unit below the player's position, so a player at height 1 is aimed at on height 0.
  aim->SetPosition(player->transform().position() - engine::Vec3{0.0f, 1.0f, 0.0f});
}

void EnemyController::EnemyThrowBomb() {
  // Counts only while a bomb is held and the enemy may act, since OnFrame calls this from that
  // branch alone.
  _timeThrow += runtime().clock().deltaTime();
  if (CurveLine* curve = curveLine.get()) curve->DrawCurveLine();
  if (_timeThrow < _randTimeThrow) return;
  // Only the first throw waits the level's delay; later ones 0.1 to 2 s.
  ThrowBomb();
  _timeThrow = 0.0f;
  _randTimeThrow = runtime().random().FloatRange(0.1f, 2.0f);
  // The bomb last taken is armed even when nothing could be thrown (no curve).
  if (EnemyPhysical* physical = enemyPhysical.get()) physical->ArmThrownBomb();
}

void EnemyController::ThrowBomb() {
  if (EnemyPhysical* physical = enemyPhysical.get()) {
    physical->ThrowHeldBomb(curveLine.get(), enemyModelling.get(), slingAnimator.get());
  }
}

void EnemyController::EnemyDeath() {
  // A second fatal hit must not restart the death clip.
  if (_isDead) return;
  _isDead = true;
  // The aim goes with the aimer.
  if (CurveLine* curve = curveLine.get()) curve->ResetLine();
  if (EnemyModelling* model = enemyModelling.get()) model->PlayAnimDeath();
}

void EnemyController::SetFXEnemyDead() {
  if (engine::SceneObject* visible = enemyObject.get()) visible->SetActive(false);
  OnGameManager& manager = OnGameManager::Instance();
  // There is no guard here, so this must run once per enemy: with two left, the first call leaves
  // 1 and returns, and the second reaches 0 and starts the win.
  manager.EnemyRemain -= 1;
  if (manager.EnemyRemain > 0) return;
  manager.HideObjBomb();
  manager.isWin = true;
  if (PlayerController* player = manager.GetPlayerController()) player->SetUpWin();
  engine::log::Info("--------------GAME FINISH----------------------");
}

void EnemyController::SetEffectTypeBomb(TypeBomb typeBomb) {
  if (typeBomb == TypeBomb::Slow) {
    SetSlowEffect();
  } else if (typeBomb == TypeBomb::Ice) {
    SetIceEffect();
  }
}

void EnemyController::SetIceEffect() { StartSequence(IEIce()); }

engine::Sequence EnemyController::IEIce() {
  // Each freeze ends on its own timer, so the earliest of overlapping ones
  // thaws the enemy.
  if (engine::SceneObject* effect = vfxIce.get()) effect->SetActive(true);
  // OnFrame returns at once while this is false, so the walking and throwing timers stand still
  // too and resume where they stopped.
  canActivity = false;
  co_await engine::WaitSeconds(kIceSeconds);
  canActivity = true;
  if (engine::SceneObject* effect = vfxIce.get()) effect->SetActive(false);
}

void EnemyController::SetSlowEffect() { StartSequence(IESlow()); }

engine::Sequence EnemyController::IESlow() {
  if (engine::SceneObject* effect = vfxSlow.get()) effect->SetActive(true);
  speedMove *= kSlowFactor;
  co_await engine::WaitSeconds(kSlowSeconds);
  if (engine::SceneObject* effect = vfxSlow.get()) effect->SetActive(false);
  // Sets the saved speed instead of dividing by the factor, so no rounding error or repeated slow
  // is left in it.
  speedMove = _oldSpeed;
}

// Drops the time already waited and draws a new delay from the same 0.1 to 2 s range used after a
// throw.
void EnemyController::ResetThrow() {
  _timeThrow = 0.0f;
  _randTimeThrow = runtime().random().FloatRange(0.1f, 2.0f);
}

void EnemyController::MoveHonzital(float axisHorizontal) {
  if (EnemyModelling* model = enemyModelling.get()) model->MoveHonzital(axisHorizontal);
}
