#pragma once

#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/scene/script_component.h"

// Moves a pet smoothly after its target: every frame a step of
// deltaTime x timeFollow (at most all the way) toward the target's position
// plus offsetTf.
class PetFollow : public engine::ScriptComponent {
 public:
  engine::Ref<engine::Transform> targetTransfrom;
  float timeFollow = 5.0f;
  engine::Vec3 offsetTf;

 protected:
  void OnFrame() override;
};
