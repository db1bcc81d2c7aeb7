#pragma once

#include "engine/scene/script_component.h"

// Pays, at the start of a run, what an earlier run won and was stopped before
// paying (OwedLevelReward, OwedSpinPrize): each record once, in the same write
// as its removal, with one log line. It stands in the start scene, after the
// player data and the item catalogue it pays into.
class OwedRewardPayer : public engine::ScriptComponent {
 protected:
  void OnFirstFrame() override;

 private:
  void PayLevelReward();
  void PaySpinPrize();
};
