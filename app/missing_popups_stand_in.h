#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class OnGameManager;

namespace app {

// STAND-IN, to be removed when the loadout popup ("BuyItemPopup") and the
// level-end popups ("GameWinPopup", "GameLosePopup") land: without them a
// prepared level would stay frozen and a finished one would never move on.
// It does the least those popups would: takes the loadout's free start (one
// normal bomb, time running, the level title, the pause button) and, once a
// level is won or lost, changes to the game scene for the next level (or the
// same one again) through the loading panel. Lives on an object that
// survives scene loads.
class MissingPopupsStandIn : public engine::ScriptComponent {
 protected:
  void OnFrame() override;

 private:
  // The sessions it has started and moved on from, so each is handled once.
  engine::Ref<OnGameManager> started_;
  engine::Ref<OnGameManager> finished_;
};

}  // namespace app
