/*
 * Routes clip events to their handlers by name, and supplies the skin steps that player and
 * enemies share.
 */
#include "game/actors/character_modelling.h"

#include "game/data/items/global_config.h"

// The skin id is read when the event fires, so the model gets whichever skin is selected at that
// moment.
void CharacterModelling::ChangeSkin() {
  SetupSkin(GlobalConfig::Instance().GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN));
}

void CharacterModelling::EndChangeSkin() { SetOffAnimChangeSkin(); }

bool CharacterModelling::OnAnimationEvent(std::string_view handler) {
  if (handler == "EndThrowObject") {
    EndThrowObject();
  } else if (handler == "BeginThrow") {
    BeginThrow();
  } else if (handler == "EndGetObject") {
    EndGetObject();
  } else if (handler == "EndDeath") {
    EndDeath();
  } else if (handler == "EndHit") {
    EndHit();
  } else if (handler == "ChangeSkin") {
    ChangeSkin();
  } else if (handler == "EndChangeSkin") {
    EndChangeSkin();
  } else {
    return false;
  }
  return true;
}
