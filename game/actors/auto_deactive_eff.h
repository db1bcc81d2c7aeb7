#pragma once

#include "engine/core/ref.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/script_component.h"

// Switches a burst effect's object off as soon as its particles stop playing,
// watching afresh each time the object is switched on, so the same effect can
// be shown again to replay. Add it after the ParticleEffect, whose own
// enabling starts the run this watches.
class AutoDeactiveEff : public engine::ScriptComponent {
 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  engine::Sequence IEDelayDeactive();

  engine::Ref<engine::ParticleEffect> _particleSystem;
  engine::SequenceHandle _threadDelayDeactive;
};
