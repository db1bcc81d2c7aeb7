#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/script_component.h"
#include "game/actors/type_bomb.h"

class BombPhysical;

// One reusable bomb slot of a level (twelve per level: 0..5 the player's side,
// 6..11 the enemies'). The slot root carries this component and moves; its
// direct child is the bomb body (mesh, a trigger tagged "Bomb", BombPhysical).
// Free (body off) -> Waiting (body on at home) -> Held (in a hand) -> Flying
// (armed, trail shown) -> Burst (collider off, effect shown) -> 2 s -> Free.
// A held or flying bomb shows its lit fuse, so it stands out from the ones
// waiting on the ground.
// Slots are never created or destroyed during a level.
class BombController : public engine::ScriptComponent {
 public:
  TypeBomb type = TypeBomb::Normal;
  engine::Ref<BombPhysical> bombPhysical;
  // The home parent; the slot is re-attached to it on reset.
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::MeshRenderer> meshRendererTrail;
  engine::Ref<engine::Collider> colliderBomb;
  bool isBombPlayer = true;
  // The body; the slot is free while it is inactive.
  engine::Ref<engine::SceneObject> bomb;
  engine::Ref<engine::SceneObject> bombTrail;
  engine::Ref<engine::SceneObject> particle;
  // The burst of a bomb that struck a character (a normal bomb's miss shows
  // `particle`, a puff of dust).
  engine::Ref<engine::SceneObject> particleHit;
  // The lit fuse, shown while the bomb is held or flying.
  engine::Ref<engine::SceneObject> fuseSpark;
  engine::Ref<engine::SceneObject> particleSkill;
  engine::Ref<engine::SceneObject> vfxIceExplosion;
  engine::Ref<engine::SceneObject> vfxFireExplosion;
  engine::Ref<engine::SceneObject> vfxSlowExplosion;
  engine::Ref<engine::SceneObject> vfxChangeBomb;
  const engine::Material* normalMaterial = nullptr;
  const engine::Material* iceMaterial = nullptr;
  const engine::Material* fireMaterial = nullptr;
  const engine::Material* SlowMaterial = nullptr;
  // Damage of a hit; set by whoever picks the bomb up.
  float dameBomb = 1.0f;
  // Bursts with the skill effect and deals no direct hit damage to the player.
  bool isSkill = false;
  engine::Vec3 _oldPosition;
  bool isHold = false;
  // The burst area has already hurt a character.
  bool isGetDame = false;

  void SetUpBomb(TypeBomb typeBomb);
  // Bursts; `struckCharacter` tells a hit from a miss for the effect shown.
  void BombActive(bool struckCharacter = false);
  void ResetBomb();
  // Starts the respawn of a replacement on this slot's side.
  void SpawnBomb();
  void SetUpVFXChangeBomb();
  BombPhysical* GetBombPhysical() const { return bombPhysical.get(); }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  engine::Sequence IEResetBomb();
  engine::Sequence IESpawnBomb();
  engine::Sequence IEChangeFlash();
};

// The slot whose burst made `area`, while that burst has hurt no one yet;
// null once it has, or (with a warning naming `reader`) when the area belongs
// to no slot. The caller marks the slot `isGetDame` after dealing the damage.
BombController* UnspentBurstSlot(engine::Collider& area, std::string_view reader);
