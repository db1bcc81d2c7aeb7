/*
 * Polls the particle effect once per frame and deactivates the object when it stops.
 */
#include "game/actors/auto_deactive_eff.h"

#include "engine/scene/scene_object.h"

void AutoDeactiveEff::OnCreated() { _particleSystem = GetComponent<engine::ParticleEffect>(); }

void AutoDeactiveEff::OnEnabled() {
  // Ends the previous watch first, so at most one loop runs per object.
  _threadDelayDeactive.Stop();
  _threadDelayDeactive = StartSequence(IEDelayDeactive());
}

engine::Sequence AutoDeactiveEff::IEDelayDeactive() {
  for (;;) {
    const engine::ParticleEffect* particles = _particleSystem.get();
    // A missing effect counts as finished.
    if (!particles || !particles->isPlaying()) {
      sceneObject().SetActive(false);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}
