#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/balance_level.h"
#include "app/balance_run.h"

namespace app {

// One line per level played (index, kind, run, seed, finished, won, game
// seconds, throws, hits, damage taken), after a header line.
std::string BalanceCsv(const std::vector<BalanceLevel>& levels);

// A shard's CSV: a first line naming the run and the shard,
//   # pebblemoor balance shard 1/4; 20 runs per level index; seed 1; values 5c0f...; built-in level table
// then exactly what BalanceCsv writes for the shard's levels. The merge of a
// run's shards is then BalanceCsv of all its levels, byte for byte what one
// machine writes.
std::string BalanceShardCsv(const BalanceRun& run, BalanceShard shard, const std::vector<BalanceLevel>& levels);

struct BalanceShardFile {
  BalanceRun run;
  BalanceShard shard;
  std::vector<BalanceLevel> levels;  // in number order; wall and processor times unknown (0)
};

// Reads a shard's CSV. Nothing, with the reason in `why` (naming the line),
// unless it is whole and ours: the first line as above, the header, and one
// well-formed line for each of the shard's levels, in order, with the seed
// its run gives that level, ending with a line feed. Never throws.
[[nodiscard]] std::optional<BalanceShardFile> ReadBalanceShardCsv(std::string_view text, std::string* why);

}  // namespace app
