/*
 * Carries one bomb slot through its look, its burst and its return to rest. SetUpBomb stores the
 * kind and swaps the materials; BombActive reads that kind to choose the effects, turns the
 * collider off and starts the timed sequence that ends in ResetBomb, which makes the slot a Normal
 * bomb again. The collider doubles as the burst mark, since OnFrame keeps the fuse lit only while
 * it is on. Spawning runs as a separate delayed sequence that the burst doesn't start.
 */
#include "game/actors/bomb_controller.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/screen_helpers.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/bomb_slots.h"
#include "game/config/remote_config.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

namespace {

constexpr double kResetAfterBurst = 2.0;
constexpr double kChangeFlashSeconds = 1.0;

}  // namespace

void BombController::OnFirstFrame() { SetUpBomb(TypeBomb::Normal); }

void BombController::OnFrame() {
  // In a hand from pick-up until it bursts (the collider goes off then).
  const bool lit = isHold && bomb && bomb->activeSelf() && colliderBomb && colliderBomb->enabled();
  // SetActive is called only when the state changes, not on each frame.
  if (engine::SceneObject* spark = fuseSpark.get(); spark && spark->activeSelf() != lit) spark->SetActive(lit);
}

void BombController::SetUpBomb(TypeBomb typeBomb) {
  // Stored ahead of the switch, so BombActive sees the new kind even if a material is missing.
  type = typeBomb;
  const engine::Material* material = nullptr;
  switch (typeBomb) {
    case TypeBomb::Normal: material = normalMaterial; break;
    case TypeBomb::Ice: material = iceMaterial; break;
    case TypeBomb::Fire: material = fireMaterial; break;
    case TypeBomb::Slow: material = SlowMaterial; break;
    default: return;  // not a kind: the look stays as it is
  }
  if (engine::MeshRenderer* body = meshRenderer.get()) body->SetMaterial(material);
  if (engine::MeshRenderer* trail = meshRendererTrail.get()) trail->SetMaterial(material);
}

void BombController::BombActive(bool struckCharacter) {
  for (engine::SceneObject* effect : {particle.get(), particleHit.get()}) {
    if (effect && bomb) effect->transform().SetPosition(bomb->transform().position());
  }
  // A skill burst shows its own effect alone, whatever the kind and whoever was struck.
  if (isSkill) {
    SetShown(particleSkill, true);
  } else {
    if (struckCharacter) SetShown(particleHit, true);
    switch (type) {
      // A Normal bomb swaps its burst for the hit effect, while Ice and Fire add theirs to it:
      // striking a character, Normal shows particleHit only, Ice shows particleHit and
      // vfxIceExplosion.
      case TypeBomb::Normal: SetShown(particle, !struckCharacter); break;
      case TypeBomb::Ice: SetShown(vfxIceExplosion, true); break;
      case TypeBomb::Fire: SetShown(vfxFireExplosion, true); break;
      case TypeBomb::Slow: break;  // slow bombs burst without an effect
    }
  }
  if (SoundManager::Exists()) SoundManager::Instance().PlaySoundBomb();
  // Stays off until ResetBomb, two seconds later, which also puts the fuse spark out on the next
  // frame.
  if (engine::Collider* collider = colliderBomb.get()) collider->SetEnabled(false);
  StartSequence(IEResetBomb());
}

engine::Sequence BombController::IEResetBomb() {
  co_await engine::WaitSeconds(kResetAfterBurst);
  ResetBomb();
}

void BombController::ResetBomb() {
  // Reparenting comes before the rotation and position are written, so those have the last word on
  // where the slot rests.
  transform().SetParent(parent.get(), true);
  SetShown(bomb, false);
  SetShown(particle, false);
  SetShown(particleHit, false);
  SetShown(particleSkill, false);
  SetShown(fuseSpark, false);
  transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
  transform().SetPosition(_oldPosition);
  if (BombPhysical* body = bombPhysical.get()) {
    body->canActive = false;
    body->onetime = false;
  }
  isGetDame = false;
  isSkill = false;
  isHold = false;
  if (engine::Collider* collider = colliderBomb.get()) collider->SetEnabled(true);
  if (vfxFireExplosion) {
    SetShown(vfxIceExplosion, false);
    SetShown(vfxFireExplosion, false);
  }
  // Also sets `type` back, so an Ice or Fire kind doesn't carry over into the next burst.
  SetUpBomb(TypeBomb::Normal);
}

void BombController::SpawnBomb() { StartSequence(IESpawnBomb()); }

engine::Sequence BombController::IESpawnBomb() {
  co_await engine::WaitSeconds(RemoteConfig::Instance().TimeSpawnBomb);
  // The slots are split at kPlayerBombSlotsEnd: the player's lie below it, the others from there
  // up to kBombSlotCount.
  if (isBombPlayer) {
    OnGameManager::Instance().SpawnRandom(0, kPlayerBombSlotsEnd);
  } else {
    OnGameManager::Instance().SpawnRandom(kPlayerBombSlotsEnd, kBombSlotCount);
  }
}

void BombController::SetUpVFXChangeBomb() { StartSequence(IEChangeFlash()); }

engine::Sequence BombController::IEChangeFlash() {
  SetShown(vfxChangeBomb, true);
  co_await engine::WaitSeconds(kChangeFlashSeconds);
  SetShown(vfxChangeBomb, false);
}

// Null has two meanings for the caller: the area has no BombController above it, which is logged
// under `reader`, or the slot's isGetDame is still set, which is silent and lasts until ResetBomb
// clears it.
BombController* UnspentBurstSlot(engine::Collider& area, std::string_view reader) {
  BombController* slot = area.sceneObject().GetComponentInParent<BombController>();
  if (!slot) {
    engine::log::Warning(engine::Str(reader, ": area '", area.sceneObject().name(), "' belongs to no bomb"));
    return nullptr;
  }
  return slot->isGetDame ? nullptr : slot;
}
