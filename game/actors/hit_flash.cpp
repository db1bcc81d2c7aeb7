#include "game/actors/hit_flash.h"

#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"

void HitFlash::Flash() {
  _flash.Stop();
  Whiten();
  _flash = StartSequence(IEFlash());
  if (engine::Transform* view = cameraView.get()) {
    // Completing the running shake first puts the view back at its rest, so
    // shakes that overlap never drift it.
    _shake.Kill(true);
    _shake = engine::Tweens::Of(runtime()).ShakePosition(*view, shakeSeconds, shakeStrength, 12);
  }
}

engine::Sequence HitFlash::IEFlash() {
  co_await engine::WaitSeconds(flashSeconds);
  Restore();
  co_await engine::WaitSeconds(gapSeconds);
  Whiten();
  co_await engine::WaitSeconds(flashSeconds);
  Restore();
}

void HitFlash::Whiten() {
  if (_restore.empty()) {
    // Saved once per blink, so a hit during a blink does not save the white.
    for (const engine::Ref<engine::MeshRenderer>& shape : shapes) {
      if (engine::MeshRenderer* s = shape.get()) _restore.push_back({shape, s->material()});
    }
  }
  for (const Saved& saved : _restore) {
    if (engine::MeshRenderer* s = saved.shape.get()) s->SetMaterial(flashMaterial);
  }
}

void HitFlash::Restore() {
  for (const Saved& saved : _restore) {
    // A shape dressed anew during the flash (a skin change) keeps its new look.
    engine::MeshRenderer* s = saved.shape.get();
    if (s && s->material() == flashMaterial) s->SetMaterial(saved.material);
  }
  _restore.clear();
}

// Sequences stop with the component; the look must not stay white.
void HitFlash::OnDisabled() { Restore(); }
