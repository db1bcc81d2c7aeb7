#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class BossController;
class HealthBarController;

// The boss's hits: armed player bombs hurt it (fire bombs take 2 steps); at
// zero health it loses, and once no enemy is left the player wins 1.5 s later.
class BossPhysical : public engine::ScriptComponent {
 public:
  engine::Ref<HealthBarController> healthBarController;
  engine::Ref<BossController> bossController;

 protected:
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  engine::Sequence IEWin();
};
