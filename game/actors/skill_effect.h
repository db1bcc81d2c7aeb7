#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

// One boss skill area. Each time its object is switched on it runs afresh: a
// ground marker for 2 s, then the damaging effect (the trigger tagged "Skill")
// for 2.25 s, then 0.5 s later the area switches itself off.
class SkillEffect final : public engine::ScriptComponent {
 public:
  engine::Ref<engine::SceneObject> objEffect;
  engine::Ref<engine::SceneObject> vfxGround;

 protected:
  void OnEnabled() override;

 private:
  engine::Sequence IESkill();

  engine::SequenceHandle _sequence;
};
