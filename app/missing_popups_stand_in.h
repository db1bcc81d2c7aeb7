#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class OnGameManager;

namespace app {

// STAND-IN, to be removed when the loadout popup ("BuyItemPopup") lands:
// without it a prepared level would stay frozen. It does the least that
// popup would: takes the loadout's free start (one normal bomb, time
// running, the level title, the pause button). Lives on an object that
// survives scene loads.
class MissingPopupsStandIn : public engine::ScriptComponent {
 protected:
  void OnFrame() override;

 private:
  // The session it has started, so each is started once.
  engine::Ref<OnGameManager> started_;
};

}  // namespace app
