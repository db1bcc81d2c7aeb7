#pragma once

#include <tuple>

#include "engine/json/member_table.h"

// What a won level pays towards the unlock-reward progress and in currency.
struct RewardUnlockData {
  // Percentage points added to the unlock progress per won level (the bar
  // shows progress / 100).
  int percentBonusRewardPerGame = 0;
  // Factor on (level currency + currencyBonusWinGame) when the win reward is
  // claimed with a rewarded video.
  int multiplyBonusCurrencyReward = 0;
  // Currency added to the level's earned currency on a win.
  int currencyBonusWinGame = 0;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("percentBonusRewardPerGame", &RewardUnlockData::percentBonusRewardPerGame),
                           MemberOf("multiplyBonusCurrencyReward", &RewardUnlockData::multiplyBonusCurrencyReward),
                           MemberOf("currencyBonusWinGame", &RewardUnlockData::currencyBonusWinGame));
  }
  bool operator==(const RewardUnlockData&) const = default;
};
