/*
 * Translates calls such as PlayAnimHit into switches on the model's animator, and dresses the
 * model from the catalogue. Most switches are only ever turned on by their own method, and
 * PlayAnimIdle is what clears the eleven in its list, so callers return to idle between actions.
 * Idle, run, jump, win and loss are also passed to the current pet, which SetUpPet chooses. A
 * missing animator, body or pet is skipped without an error.
 */
#include "game/actors/model_anim_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/actors/pet_controller.h"
#include "game/data/items/global_config.h"

namespace {

// The eleven switches PlayAnimIdle clears, in the order it clears them.
constexpr const char* kClearedByIdle[] = {"Jump",         "Loser",      "Run",      "Victory",
                                          "JumpStartAtt", "ChangeSkin", "LeftFoot", "RightFoot",
                                          "ThrowObject",  "GetObject",  "Hit"};

// A catalogue id checked against the list it indexes: outside it, an error
// naming the id and the nearest valid one instead. -1 when the list is empty.
int CheckedId(int id, std::size_t count, const char* what, const std::string& model) {
  // Tested first because an empty list has no nearest id: last would be -1, and clamp needs its
  // lower bound not above its upper one.
  if (count == 0) {
    engine::log::Error(engine::Str("ModelAnimControl '", model, "': no ", what, " in the catalogue; ", what, " ", id,
                                   " is not shown"));
    return -1;
  }
  const int last = static_cast<int>(count) - 1;
  if (id >= 0 && id <= last) return id;
  // With five entries, id 7 becomes 4 and id -2 becomes 0.
  const int nearest = std::clamp(id, 0, last);
  engine::log::Error(engine::Str("ModelAnimControl '", model, "': ", what, " id ", id, " is outside the catalogue (0..",
                                 last, "); using ", nearest));
  return nearest;
}

}  // namespace

// The name is hashed here once, since PlayAnimMoveHonzital may run every frame.
ModelAnimControl::ModelAnimControl() : MoveAnimHash(engine::AnimationController::StringToHash("AxisX")) {}

void ModelAnimControl::SetBool(const char* name, bool value) {
  if (engine::AnimationController* animator = modelAnimator.get()) animator->SetBool(name, value);
}

void ModelAnimControl::SetupSkin(int id) { DressSkin(id, false); }

void ModelAnimControl::SetupSkinIngame(int id) { DressSkin(id, true); }

void ModelAnimControl::DressSkin(int id, bool inGame) {
  const std::vector<SkinItem>& skins = GlobalConfig::Instance().skinItems;
  const int checked = CheckedId(id, skins.size(), "skin", sceneObject().name());
  if (checked < 0) return;
  const SkinItem& skin = skins[static_cast<std::size_t>(checked)];
  if (engine::MeshRenderer* body = modelSkinnedMeshRenderer.get()) {
    body->SetMaterial(inGame ? skin.materialIngame : skin.material);
  }
  for (const SkinPiece& piece : skinPieces) {
    // Compared with the checked id, not the requested one, so the pieces match the material put on
    // above even when the id was replaced.
    if (engine::SceneObject* o = piece.object.get()) o->SetActive(piece.skin == checked);
  }
}

void ModelAnimControl::SetupEmoji(int) {}
void ModelAnimControl::SetupEmojiSad(int) {}
void ModelAnimControl::SetupEmojiAngry(int) {}
void ModelAnimControl::SetUpHat(int) {}

void ModelAnimControl::SetUpPet(int id) {
  // The previous pet is hidden before anything else, so it goes away even when the new id means no
  // pet.
  ResetModel();
  // Must come before CheckedId, which would turn -1 into pet 0.
  if (id < 0) return;  // no pet equipped
  // A pet needs its catalogue entry and its object on this model.
  const std::size_t pets =
      std::min({GlobalConfig::Instance().petItems.size(), petAnimators.size(), petControllers.size()});
  // The shortest of the three lists sets the limit: with 6 catalogue pets, 4 animators and 5
  // controllers, id 5 becomes 3, and both lookups below stay in range.
  const int checked = CheckedId(id, pets, "pet", sceneObject().name());
  if (checked < 0) return;
  const auto index = static_cast<std::size_t>(checked);
  _currentPetAnimator = petAnimators[index];
  if (engine::AnimationController* pet = _currentPetAnimator.get()) pet->sceneObject().SetActive(true);
  _currentPetController = petControllers[index];
}

void ModelAnimControl::SetUpWeapon(int) {}

void ModelAnimControl::PlayAnimIdle() {
  // Death, Windance, Idle and Skill are not in the list, so they stay as they are.
  for (const char* name : kClearedByIdle) SetBool(name, false);
  if (PetController* pet = _currentPetController.get()) pet->PlayAnimIdle();
}

void ModelAnimControl::PlayAnimRun() {
  SetBool("Run", true);
  if (PetController* pet = _currentPetController.get()) pet->PlayRun();
}

void ModelAnimControl::PlayAnimJump() {
  SetBool("Jump", true);
  // PetController offers only idle and run, so the pet stands while its owner jumps.
  if (PetController* pet = _currentPetController.get()) pet->PlayAnimIdle();
}

void ModelAnimControl::PlayAnimDance() { SetBool("Windance", true); }

void ModelAnimControl::PlayAnimLoser() {
  SetBool("Loser", true);
  if (PetController* pet = _currentPetController.get()) pet->PlayAnimIdle();
}

void ModelAnimControl::PlayAnimVictory() {
  SetBool("Victory", true);
  if (PetController* pet = _currentPetController.get()) pet->PlayAnimIdle();
}

void ModelAnimControl::PlayAnimHit() {
  // Clears the other actions first, so Hit is the only one of the listed switches left on.
  PlayAnimIdle();
  SetBool("Hit", true);
}

void ModelAnimControl::PlayAnimJumpStartAtt() { SetBool("JumpStartAtt", true); }

void ModelAnimControl::PlayAnimDeath() {
  PlayAnimIdle();
  // Set after the clearing and not cleared by a later PlayAnimIdle, so the model stays in its
  // death state.
  SetBool("Death", true);
}

void ModelAnimControl::PlayAnimChangeSkin() { SetBool("ChangeSkin", true); }
void ModelAnimControl::PlayAnimLeftFoot() { SetBool("LeftFoot", true); }
void ModelAnimControl::PlayAnimRightFoot() { SetBool("RightFoot", true); }
void ModelAnimControl::SetOffAnimChangeSkin() { SetBool("ChangeSkin", false); }

void ModelAnimControl::PlayAnimMoveHonzital(float axisHorizontal) {
  if (engine::AnimationController* animator = modelAnimator.get()) animator->SetFloat(MoveAnimHash, axisHorizontal);
}

void ModelAnimControl::PlayAnimGetObject() { SetBool("GetObject", true); }
void ModelAnimControl::PlayAnimThrowObject() { SetBool("ThrowObject", true); }
// A switch of its own: PlayAnimIdle neither sets nor clears it.
void ModelAnimControl::PlayAnimIdleHome() { SetBool("Idle", true); }
void ModelAnimControl::PlayAnimSkillBoss() { SetBool("Skill", true); }
// The counterpart of PlayAnimSkillBoss; PlayAnimIdle alone would leave Skill on.
void ModelAnimControl::PlayAnimIdleBoss() { SetBool("Skill", false); }

void ModelAnimControl::ResetModel() {
  // The pet's object is reached through its animator, so this must run before SetUpPet stores the
  // new one.
  if (engine::AnimationController* pet = _currentPetAnimator.get()) {
    pet->sceneObject().SetActive(false);
    _currentPetAnimator = nullptr;
  }
  if (engine::SceneObject* hat = modelHatMeshFilter.get()) hat->SetActive(false);
}
