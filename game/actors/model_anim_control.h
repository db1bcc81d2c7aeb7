#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/script_component.h"

class PetController;

// The base of every character model: the only writer of its animation
// parameters, and the dresser of its skin and pet from the item catalogue.
// The 28 virtual operations keep this order; subclasses add their own
// animation-event handlers and override none of these. Skin and pet ids
// outside the catalogue (or the model's pet list) are logged and replaced by
// the nearest valid id.
class ModelAnimControl : public engine::ScriptComponent {
 public:
  engine::Ref<engine::MeshRenderer> modelSkinnedMeshRenderer;
  // The hat; only ever switched off (may be unset).
  engine::Ref<engine::SceneObject> modelHatMeshFilter;
  engine::Ref<engine::AnimationController> modelAnimator;
  engine::Ref<engine::AnimationController> emojiAnimator;
  // One per catalogue pet, at the pet's id; each on its own object, hidden
  // until chosen.
  std::vector<engine::Ref<engine::AnimationController>> petAnimators;
  std::vector<engine::Ref<PetController>> petControllers;
  std::vector<engine::Ref<engine::SceneObject>> weaponsObject;
  // Parts that come with one skin only (its pattern, its hat), each with that
  // skin's id: dressing a skin shows its own pieces and hides the others'.
  struct SkinPiece {
    int skin;
    engine::Ref<engine::SceneObject> object;
  };
  std::vector<SkinPiece> skinPieces;

  ModelAnimControl();

  virtual void SetupSkin(int id);
  virtual void SetupSkinIngame(int id);
  virtual void SetupEmoji(int id);
  virtual void SetupEmojiSad(int id);
  virtual void SetupEmojiAngry(int id);
  virtual void SetUpHat(int id);
  virtual void SetUpPet(int id);
  virtual void SetUpWeapon(int id);
  virtual void PlayAnimIdle();
  virtual void PlayAnimRun();
  virtual void PlayAnimJump();
  virtual void PlayAnimDance();
  virtual void PlayAnimLoser();
  virtual void PlayAnimVictory();
  virtual void PlayAnimHit();
  virtual void PlayAnimJumpStartAtt();
  virtual void PlayAnimDeath();
  virtual void PlayAnimChangeSkin();
  virtual void PlayAnimLeftFoot();
  virtual void PlayAnimRightFoot();
  virtual void SetOffAnimChangeSkin();
  virtual void PlayAnimMoveHonzital(float axisHorizontal);
  virtual void PlayAnimGetObject();
  virtual void PlayAnimThrowObject();
  virtual void PlayAnimIdleHome();
  virtual void PlayAnimSkillBoss();
  virtual void PlayAnimIdleBoss();
  virtual void ResetModel();

 protected:
  engine::Ref<engine::AnimationController> _currentPetAnimator;
  engine::Ref<PetController> _currentPetController;
  engine::Ref<engine::SceneObject> _currentWeapon;
  // The float parameter "AxisX", hashed once.
  const std::int32_t MoveAnimHash;

 private:
  // Skin ids outside the catalogue are logged and replaced by the nearest one.
  void DressSkin(int id, bool inGame);
  void SetBool(const char* name, bool value);
};
