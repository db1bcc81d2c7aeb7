/*
 * Runs the player from frame to frame: empty-handed, the stick walks it round the centre; with a
 * bomb in hand, one of two aiming modes takes over until a release throws. Option1 fixes the
 * walker and moves the aim point, while Option2 keeps walking and holds the aim opposite.
 * isHoldBomb on PlayerPhysical chooses between walking and aiming, and canMove and oneTime carry
 * the state of an aim across frames. Healing, death and the win are started by calls from
 * elsewhere; the win runs as a chain of turn, camera flight and pause that ends in GameCompleted.
 */
#include "game/actors/player_controller.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/curve_line.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/player_modelling.h"
#include "game/actors/player_physical.h"
#include "game/actors/sling_animator.h"
#include "game/actors/type_option.h"
#include "game/config/remote_config.h"
#include "game/data/items/global_config.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

namespace {

constexpr engine::Vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr float kAimMinZ = 0.2f;
constexpr double kHealingSeconds = 1.0;
constexpr double kWinHoldSeconds = 3.0;

// Turns `t` about a vertical axis through `centre`; an axis of no length (a
// stick at rest) turns nothing.
void TurnAround(engine::Transform& t, const engine::Vec3& centre, const engine::Vec3& axis, float degrees) {
  // The zero test keeps an axis without direction away from RotateAround.
  if (axis.LengthSquared() == 0.0f || degrees == 0.0f) return;
  t.RotateAround(centre, axis, degrees);
}

}  // namespace

void PlayerController::OnFirstFrame() {
  OnGameManager::Instance().AddSubcriber(*this);
  GlobalConfig& catalogue = GlobalConfig::Instance();
  if (PlayerModelling* model = playerModelling.get()) {
    model->SetupSkinIngame(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN));
    model->SetUpPet(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::PET));
  }
}

void PlayerController::OnFrame() {
  // With any of these set the stick, the aim and the throw are all ignored, so the win's own turn
  // is not disturbed by walking.
  if (OnGameManager::Instance().isWin || !canActivity || isDeath) return;
  const PlayerPhysical* physical = playerPhysical.get();
  if (physical && physical->isHoldBomb) {
    if (CurrentOption() == TypeOption::Option2) {
      Option2();
    } else {
      Option1();
    }
    return;
  }
  // Option1 clears canMove, so after its throw the walker stays put until canMove is set again.
  // Clearing oneTime here makes the next bomb place its aim afresh.
  if (canMove) {
    PlayerMovement();
    if (CurveLine* curve = curveLine.get()) curve->ResetLine();
    oneTime = false;
  }
}

TypeOption PlayerController::CurrentOption() {
  return RemoteConfig::Instance().OptionMove != 0 ? TypeOption::Option2 : TypeOption::Option1;
}

float PlayerController::JoystickHorizontal() const {
  const engine::Joystick* joystick = OnGameManager::Instance().GetJoystick();
  // Without a joystick the player behaves as if the stick were at rest.
  return joystick ? joystick->Horizontal() : 0.0f;
}

void PlayerController::PlayerMovement() {
  const float h = JoystickHorizontal();
  // The sign of h picks the way round; at 0 the axis has no length and TurnAround does nothing.
  _directionMove = kDown * h;
  // Only a fully deflected stick is held back at a border.
  if ((!_canMoveR && h >= 1.0f) || (!_canMoveL && h <= -1.0f)) return;
  if (const engine::Transform* centre = target.get()) {
    const float speed = RemoteConfig::Instance().SpeedMoveCharacter;
    // The speed is in degrees per second: 60 at a frame of 0.02 s turns 1.2 degrees, whatever the
    // frame rate adds up to.
    TurnAround(transform(), centre->position(), _directionMove, speed * runtime().clock().deltaTime());
  }
  // Not reached when a border holds the player, so the animation then keeps its last axis value.
  if (PlayerModelling* model = playerModelling.get()) model->PlayAnimMoveHonzital(h);
}

void PlayerController::SetEndPointTarget() {
  engine::Transform* aim = endPointTarget.get();
  const engine::Transform* centre = target.get();
  if (!aim || !centre) return;
  // Half a turn about the vertical through the centre mirrors x and z. With the centre at the
  // origin, a player at (2, 1, -6) gives (-2, 1, 6), lowered by 1 to (-2, 0, 6).
  aim->SetPosition(transform().position());
  aim->RotateAround(centre->position(), kDown, 180.0f);
  aim->SetPosition(aim->position() - engine::Vec3{0.0f, 1.0f, 0.0f});
}

void PlayerController::Option1() {
  // Once per aim only: placing the point every frame would undo what the stick has moved.
  if (!oneTime) {
    SetEndPointTarget();
    canMove = false;
    oneTime = true;
  }
  const float h = JoystickHorizontal();
  _directionMove = kDown * h;
  engine::Transform* aim = endPointTarget.get();
  const engine::Transform* centre = target.get();
  if (aim && centre) {
    // The aim point turns the opposite way to what the stick turns the walker.
    const float speed = RemoteConfig::Instance().SpeedMoveTarget;
    TurnAround(*aim, centre->position(), -_directionMove, speed * runtime().clock().deltaTime());
    // _MaxMove follows the last position that passed. If z runs 0.5, 0.25, 0.1, the third frame
    // puts the point back where z was 0.25.
    if (aim->position().z >= kAimMinZ) {
      _MaxMove = aim->position();
    } else {
      aim->SetPosition(_MaxMove);
    }
  }
  if (CurveLine* curve = curveLine.get()) curve->DrawCurveLine();
  if (ReleaseThrows()) Throw();
}

void PlayerController::Option2() {
  // Walking comes first, so the aim and the curve are taken from this frame's position, not the
  // last one's.
  PlayerMovement();
  SetEndPointTarget();
  if (CurveLine* curve = curveLine.get()) curve->DrawCurveLine();
  if (ReleaseThrows()) Throw();
}

bool PlayerController::ReleaseThrows() const {
  const engine::Input& input = engine::Input::Of(runtime());
  if (!input.primaryReleasedThisFrame()) return false;
  const engine::UiSystem* ui = runtime().FindSystem<engine::UiSystem>();
  const engine::SceneObject* taker = ui ? ui->PressTaker(input.primaryReleasedPointerId()) : nullptr;
  // A press taken by a selectable control, such as a button, does not throw when released; one
  // taken by any other interface object, or by none, does.
  return !taker || taker->GetComponent<engine::Selectable>() == nullptr;
}

void PlayerController::Throw() {
  PlayerPhysical* physical = playerPhysical.get();
  // The bomb is armed only when ThrowHeldBomb reports that it really left the hand.
  if (physical && physical->ThrowHeldBomb(curveLine.get(), playerModelling.get(), slingAnimator.get())) {
    physical->ArmThrownBomb();
  }
}

void PlayerController::PlayerHealing() { StartSequence(IEHealing()); }

engine::Sequence PlayerController::IEHealing() {
  if (engine::SceneObject* effect = particleHealing.get()) effect->SetActive(true);
  if (HealthBarController* health = healthBarController.get()) health->Healing(1.0f);
  // Health rises at once; the effect and this flag last the full second of the wait.
  OnGameManager::Instance().isUsingSkill = true;
  co_await engine::WaitSeconds(kHealingSeconds);
  if (engine::SceneObject* effect = particleHealing.get()) effect->SetActive(false);
  OnGameManager::Instance().isUsingSkill = false;
}

void PlayerController::PlayerDeath() {
  if (PlayerModelling* model = playerModelling.get()) model->PlayAnimDeath();
  // Stops OnFrame from here on, so no later release can throw.
  isDeath = true;
  // A fallen player aims no more and lets go of the bomb in hand: it goes
  // home hidden, as after a burst.
  if (CurveLine* curve = curveLine.get()) curve->ResetLine();
  PlayerPhysical* physical = playerPhysical.get();
  if (physical && physical->isHoldBomb) {
    physical->isHoldBomb = false;
    engine::Transform* slot = physical->bomb.get();
    if (BombController* held = slot ? slot->sceneObject().GetComponent<BombController>() : nullptr) held->ResetBomb();
  }
}

void PlayerController::MoveHonzital(float axisHorizontal) {
  if (PlayerModelling* model = playerModelling.get()) model->MoveHonzital(axisHorizontal);
}

void PlayerController::SetUpWin() {
  if (CurveLine* curve = curveLine.get()) curve->ResetLine();
  if (PlayerModelling* model = playerModelling.get()) {
    // OnFrame stops refreshing this value once isWin is set, so the last stick deflection would
    // otherwise stay on during the dance.
    model->PlayAnimMoveHonzital(0.0f);
    model->PlayAnimDance();
  }
  if (HealthBarController* health = healthBarController.get()) health->sceneObject().SetActive(false);
  OnGameManager& manager = OnGameManager::Instance();
  manager.HideButtonSkill();
  // Detached before the turn below, so a rig carried by the player does not swing round with it;
  // FlyCameraToWin attaches it again.
  if (engine::Transform* rig = manager.tranformCamera.get()) rig->SetParent(nullptr, true);

  engine::Tweens::Of(runtime()).Rotate(transform(), {0.0f, 180.0f, 0.0f}, 1.0f).OnComplete(*this, [this] {
    FlyCameraToWin();
  });
}

void PlayerController::FlyCameraToWin() {
  if (engine::SceneObject* effect = vfxWin.get()) effect->SetActive(true);
  if (SoundManager::Exists()) SoundManager::Instance().PlayWave();
  engine::Transform* rig = OnGameManager::Instance().tranformCamera.get();
  const engine::Transform* point = winTranfoemCamera.get();
  // The win must still reach GameCompleted, so only the flight is dropped and the closing wait
  // starts right away.
  if (!rig || !point) {
    engine::log::Warning("PlayerController: no camera rig or win camera point; the win ends without the camera flight");
    StartSequence(IEWinComplete());
    return;
  }
  rig->SetParent(&transform(), true);
  engine::Tweens& tweens = engine::Tweens::Of(runtime());
  // The destination is read once, at the start. The callback holds the rig by Ref, so it can
  // notice that the rig has gone.
  tweens.Move(*rig, point->position(), 0.5f)
      .OnUpdate(*this,
                [this, camera = engine::Ref<engine::Transform>(rig), &tweens] {
                  engine::Transform* r = camera.get();
                  if (!r) return;
                  r->LookAt(transform());
                  tweens.Rotate(*r, {5.0f, 0.0f, 0.0f}, 0.5f);
                })
      .OnComplete(*this, [this] { StartSequence(IEWinComplete()); });
}

engine::Sequence PlayerController::IEWinComplete() {
  // With the 1 s turn and the 0.5 s flight before it, GameCompleted comes about 4.5 s after
  // SetUpWin, or 4 s without the flight.
  co_await engine::WaitSeconds(kWinHoldSeconds);
  engine::log::Info("---------BEFORE GAME COMPLETE--------------");
  OnGameManager::Instance().GameCompleted();
}
