#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class BombController;
class BombPhysical;
class CurveLine;
class ModelAnimControl;
class SlingAnimator;

// The hand of a character that picks bombs up and throws them (the player and
// the enemies): which slot it holds and how that slot goes into the hand and
// out along the aiming curve, and what a bomb touching the character does. The
// character's contact component derives from it, says which model plays the
// pick-up and the hit, and what a hit and a pick-up mean for it.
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
  // The model that plays the pick-up and hit clips; none is allowed.
  virtual ModelAnimControl* HoldingModel() const = 0;

  // A bomb body touching this character (a contact tagged "Bomb"). A thrown,
  // armed bomb that has not hit yet hits now, once: the model plays its hit,
  // then OnBombHit. Then, with the hand empty, a bomb still waiting in a slot
  // no hand holds is picked up: into the hand, the slot marked held,
  // OnBombPickedUp, and the slot starts its replacement. Anything else, and a
  // bomb without its body or slot, does nothing.
  void TouchBomb(engine::Collider& other);
  // What a hit does to this character (its damage, its death).
  virtual void OnBombHit(BombController& slot) = 0;
  // What the picked-up bomb will do when this character throws it.
  virtual void OnBombPickedUp(BombController& slot) = 0;
};
