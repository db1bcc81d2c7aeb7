#include "game/actors/bomb_holder.h"

#include "engine/scene/scene_object.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/curve_line.h"
#include "game/actors/model_anim_control.h"
#include "game/actors/sling_animator.h"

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
