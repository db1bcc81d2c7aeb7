/*
 * Turns the skill clip's two events into the boss's cast callback and the return to idle; other
 * names return false.
 */
#include "game/actors/boss_modelling.h"

void BossModelling::BeginSkill() {
  if (CallBackBegin) CallBackBegin();
}

bool BossModelling::OnAnimationEvent(std::string_view handler) {
  if (handler == "BeginSkill") {
    BeginSkill();
  } else if (handler == "EndSkill") {
    EndSkill();
  } else {
    return false;
  }
  return true;
}
