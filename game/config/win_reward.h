#pragma once

#include <cstdint>

struct RewardUnlockData;

// What a won level pays, from the level's own currency and the remote
// unlock table: the plain amount (Next) and the multiplied one (the claim
// video), and the unlock progress a win adds.
//
// The table is outside input, so every amount here is kept sound: a bonus or
// a progress step below 0 counts as 0 and a factor below 1 as 1 (a reward
// never takes currency away, and the video never pays less than Next), and a
// sum or product past the largest 32-bit amount stops there instead of
// wrapping into a negative balance. Each value replaced logs one error that
// names it.
struct WinReward {
  std::int32_t plain = 0;         // C + B
  std::int32_t multiplied = 0;    // M x (C + B)
  std::int32_t progressStep = 0;  // P

  static WinReward From(std::int32_t levelCurrency, const RewardUnlockData& table);
};
