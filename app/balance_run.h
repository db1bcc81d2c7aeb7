#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/balance_level.h"
#include "game/data/level_cycle.h"
#include "platform/cloud/config_answer.h"

namespace app {

// One balance run: `runs` levels of each level index of the cycle. Its levels
// are numbered index by index (level number i plays run i % runs of index
// i / runs), and each is seeded from (seed, index, run) alone, so any machine
// plays any of them alike and a run can be split without changing a level.
struct BalanceRun {
  static constexpr int kMaxRuns = 100000;

  int runs = 20;
  std::uint64_t seed = 1;
  // What the levels were played against (the built-in tables and the remote
  // values served over them), as 16 hex digits: two runs that differ here
  // played different games.
  std::string values;
  // The same for a reader: "built-in level table" or "remote values of FILE".
  std::string about;

  int levels() const { return runs * kLevelsInCycle; }
};

// Shard K of N plays the levels numbered i ≡ K (mod N) of its run.
struct BalanceShard {
  int k = 0;
  int n = 1;
};

// "K/N" with 0 <= K < N, both decimal; nothing, with the reason, otherwise.
[[nodiscard]] std::optional<BalanceShard> ParseBalanceShard(std::string_view text, std::string* why);

// The levels of `shard` of a run of `runs` per index, in number order.
std::vector<LevelSlot> BalanceShardSlots(int runs, BalanceShard shard);

// The fingerprint `BalanceRun::values` of a run played against `values`
// (nothing: the built-in configuration).
std::string BalanceValuesFingerprint(const platform::ConfigValues* values);

}  // namespace app
