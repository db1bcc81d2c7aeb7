#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class BombController;

// The bomb body's trigger: once armed (thrown), the first collider it touches
// makes the bomb burst.
class BombPhysical : public engine::ScriptComponent {
 public:
  engine::Ref<BombController> bombController;
  // Armed: set when the bomb is thrown.
  bool canActive = false;
  // The bomb has already hit a character.
  bool onetime = false;

  BombController* GetBombController() const { return bombController.get(); }

 protected:
  void OnTriggerEntered(engine::Collider& other) override;
};
