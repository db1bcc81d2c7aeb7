/*
 * Plays a boss skill area as one sequence, restarted from the top each time the object is enabled
 * and ended by the object disabling itself.
 */
#include "game/actors/skill_effect.h"

#include "engine/scene/scene_object.h"
#include "game/services/sound_manager.h"

namespace {
constexpr double kWarnSeconds = 2.0;
constexpr double kHurtSeconds = 2.25;
constexpr double kFadeSeconds = 0.5;

void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.get()) o->SetActive(on);
}
}  // namespace

void SkillEffect::OnEnabled() {
  // An earlier run must stop first, or its remaining steps could hide the effect or switch the
  // area off midway through the new run.
  _sequence.Stop();
  _sequence = StartSequence(IESkill());
}

engine::Sequence SkillEffect::IESkill() {
  // Hidden again at the start because a run cut short in its hurting phase leaves the effect on.
  Show(objEffect, false);
  Show(vfxGround, true);
  if (SoundManager::Exists()) SoundManager::Instance().PlaySoundCastSkillBoss();
  co_await engine::WaitSeconds(kWarnSeconds);
  Show(objEffect, true);
  if (SoundManager::Exists()) SoundManager::Instance().PlaySoundSkillBoss();
  co_await engine::WaitSeconds(kHurtSeconds);
  Show(objEffect, false);
  co_await engine::WaitSeconds(kFadeSeconds);
  sceneObject().SetActive(false);
}
