#pragma once

#include <string_view>

// The clip events a character model answers (player and enemies share the
// set): calls the handler of that name on `model`. False for a name it does
// not know, so the caller can report it.
template <typename Model>
bool DispatchCharacterAnimEvent(Model& model, std::string_view handler) {
  if (handler == "EndThrowObject") {
    model.EndThrowObject();
  } else if (handler == "BeginThrow") {
    model.BeginThrow();
  } else if (handler == "EndGetObject") {
    model.EndGetObject();
  } else if (handler == "EndDeath") {
    model.EndDeath();
  } else if (handler == "EndHit") {
    model.EndHit();
  } else if (handler == "ChangeSkin") {
    model.ChangeSkin();
  } else if (handler == "EndChangeSkin") {
    model.EndChangeSkin();
  } else {
    return false;
  }
  return true;
}
