#include "game/actors/hit_flash.h"

#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "game/data/data_manager.h"

void HitFlash::Flash() {
  _flash.Stop();
  const bool calmer = CalmerModeOn();
  // A flash under way keeps its material until it ends: Restore knows it.
  if (_restore.empty()) _shown = calmer ? calmerMaterial : flashMaterial;
  Whiten();
  _flash = StartSequence(IEFlash());
  if (engine::Transform* view = cameraView.get(); view && !calmer) {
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
    if (engine::MeshRenderer* s = saved.shape.get()) s->SetMaterial(_shown);
  }
}

void HitFlash::Restore() {
  for (const Saved& saved : _restore) {
    // A shape dressed anew during the flash (a skin change) keeps its new look.
    engine::MeshRenderer* s = saved.shape.get();
    if (s && s->material() == _shown) s->SetMaterial(saved.material);
  }
  _restore.clear();
}

// Sequences stop with the component; the look must not stay white.
void HitFlash::OnDisabled() { Restore(); }
