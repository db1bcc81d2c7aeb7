#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class BombPhysical;
class CurveLine;
class ModelAnimControl;
class SlingAnimator;

// The hand of a character that picks bombs up and throws them (the player and
// the enemies): which slot it holds and how that slot goes into the hand and
// out along the aiming curve. The character's contact component derives from
// it and says which model plays the pick-up.
class BombHolder : public engine::ScriptComponent {
 public:
  engine::Ref<engine::Transform> handHold;
  bool isHoldBomb = false;
  // The held slot.
  engine::Ref<engine::Transform> bomb;
  // The held or last thrown bomb.
  engine::Ref<BombPhysical> bombPhysical1;

  // Puts the slot of this bomb body into the hand.
  void GetBomb(engine::SceneObject& bombObj);
  // Lets the held slot go along `curve`, with the throw clip on `model` and the
  // sling's shot. False (and nothing changes) without a held slot or a curve.
  bool ThrowHeldBomb(const CurveLine* curve, ModelAnimControl* model, SlingAnimator* sling);
  // The last thrown bomb may hurt from now on, and shows its trail.
  void ArmThrownBomb();

 protected:
  // The model that plays the pick-up clip; none is allowed.
  virtual ModelAnimControl* HoldingModel() const = 0;
};
