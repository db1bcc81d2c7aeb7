/*
 * Carries one bomb at a time through a character's hand: contact picks it up, the throw detaches
 * the slot and sends it along the aiming curve, and arming then makes it harmful. The scene object
 * that collides is the bomb body, while the one that moves is its parent, the slot. The body's
 * canActive flag separates a bomb to collect from one that hurts.
 */
#include "game/actors/bomb_holder.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/curve_line.h"
#include "game/actors/model_anim_control.h"
#include "game/actors/sling_animator.h"
#include "game/data/user_data_constants.h"

void BombHolder::GetBomb(engine::SceneObject& bombObj) {
  engine::Transform* slot = bombObj.transform().parent();
  if (!slot) return;
  isHoldBomb = true;
  bomb = slot;
  if (ModelAnimControl* model = HoldingModel()) model->PlayAnimGetObject();
  if (engine::Transform* hand = handHold.get()) {
    slot->SetPosition(hand->position());
    slot->SetParent(hand, true);
  }
}

bool BombHolder::ThrowHeldBomb(const CurveLine* curve, ModelAnimControl* model, SlingAnimator* sling) {
  engine::Transform* slot = bomb.get();
  if (!slot || !curve) return false;
  // Detached before the flight starts, so the moving hand no longer carries the slot along. `bomb`
  // still refers to it afterwards; isHoldBomb alone says the hand is empty.
  slot->SetParent(nullptr, true);
  isHoldBomb = false;
  ThrowAlongCurve(*curve, *slot);
  if (model) model->PlayAnimThrowObject();
  if (sling) sling->PLayAnimShot();
  return true;
}

void BombHolder::ArmThrownBomb() {
  BombPhysical* body = bombPhysical1.get();
  if (!body) return;
  body->canActive = true;
  if (BombController* slot = body->GetBombController(); slot && slot->bombTrail) slot->bombTrail->SetActive(true);
}

void BombHolder::TouchBomb(engine::Collider& other) {
  if (other.tag() != USER_DATA::TagBomb) return;
  BombPhysical* body = other.GetComponent<BombPhysical>();
  BombController* slot = body ? body->GetBombController() : nullptr;
  if (!body || !slot) return;
  if (body->canActive && !body->onetime) {
    if (ModelAnimControl* model = HoldingModel()) model->PlayAnimHit();
    // Marked before OnBombHit runs, so a further contact with the same bomb cannot hurt twice.
    body->onetime = true;
    OnBombHit(*slot);
  }
  if (isHoldBomb || body->canActive || slot->isHold) return;
  GetBomb(other.sceneObject());
  bombPhysical1 = body;
  slot->isHold = true;
  OnBombPickedUp(*slot);
  slot->SpawnBomb();
}
