/*
 * Works out a win's payout from the level's currency and the unlock table. Table values are first
 * raised to their floors, then the sum and product are formed in 64 bits and cut to 32 only at the
 * end.
 */
#include "game/config/win_reward.h"

#include <limits>

#include "engine/core/log.h"
#include "game/config/reward_unlock_data.h"
#include "game/data/currency_amount.h"

namespace {

using Limits = std::numeric_limits<std::int32_t>;

std::int32_t AtLeast(std::int32_t value, std::int32_t floor, const char* name) {
  if (value >= floor) return value;
  engine::log::Error(engine::Str("Win reward: ", name, " = ", value, " from the unlock table is below ", floor, "; ",
                                 floor, " is used"));
  return floor;
}

}  // namespace

WinReward WinReward::From(std::int32_t levelCurrency, const RewardUnlockData& table) {
  const std::int32_t bonus = AtLeast(table.currencyBonusWinGame, 0, "currencyBonusWinGame");
  const std::int32_t factor = AtLeast(table.multiplyBonusCurrencyReward, 1, "multiplyBonusCurrencyReward");
  WinReward reward;
  reward.progressStep = AtLeast(table.percentBonusRewardPerGame, 0, "percentBonusRewardPerGame");
  // Widened before adding: 2000000000 + 500000000 would not fit 32 bits. With currency 100, bonus
  // 20 and factor 3, plain is 120 and multiplied 360.
  const std::int64_t plain = static_cast<std::int64_t>(levelCurrency < 0 ? 0 : levelCurrency) + bonus;
  const std::int64_t multiplied = plain * factor;
  // The factor is at least 1 and plain at least 0, so multiplied is never below plain and this one
  // test covers both amounts.
  if (multiplied > Limits::max()) {
    engine::log::Error(engine::Str("Win reward: ", factor, " x ", plain,
                                   " passes the largest amount; the reward stops at ", Limits::max()));
  }
  reward.plain = SaturateAmount(plain);
  reward.multiplied = SaturateAmount(multiplied);
  return reward;
}
