/*
 * Runs a skill area as one timed sequence that starts whenever the object is enabled and ends by
 * switching that object off.
 */
#include "game/actors/skill_effect.h"

#include "engine/scene/scene_object.h"
#include "framework/ui/screen_helpers.h"
#include "game/services/sound_manager.h"

namespace {
constexpr double kWarnSeconds = 2.0;
constexpr double kHurtSeconds = 2.25;
constexpr double kFadeSeconds = 0.5;
}  // namespace

void SkillEffect::OnEnabled() {
  // Ends an earlier run first, or its last step could switch the area off in the middle of the new
  // one.
  _sequence.Stop();
  _sequence = StartSequence(IESkill());
}

engine::Sequence SkillEffect::IESkill() {
  // A run cut short may have left the effect showing.
  SetShown(objEffect, false);
  SetShown(vfxGround, true);
  if (SoundManager::Exists()) SoundManager::Instance().PlaySoundCastSkillBoss();
  co_await engine::WaitSeconds(kWarnSeconds);
  SetShown(objEffect, true);
  if (SoundManager::Exists()) SoundManager::Instance().PlaySoundSkillBoss();
  co_await engine::WaitSeconds(kHurtSeconds);
  SetShown(objEffect, false);
  co_await engine::WaitSeconds(kFadeSeconds);
  sceneObject().SetActive(false);
}
