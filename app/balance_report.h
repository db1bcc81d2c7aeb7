#pragma once

#include <string>
#include <vector>

#include "app/balance_level.h"
#include "app/balance_run.h"

namespace app {

// The figures of one level index over its runs. Durations are game seconds
// from the first bomb to the level's end, over the finished runs.
struct BalanceIndex {
  int index = 0;
  std::string kind;  // LevelRecorder::KindName(index)
  int runs = 0;
  int finished = 0;
  int won = 0;
  double winRate = 0.0;  // won / finished, 0 when none finished
  double medianSeconds = 0.0;
  double p90Seconds = 0.0;  // nearest rank: 90% of the runs ended by then
  // Means per finished run.
  double throws = 0.0;
  double hits = 0.0;
  double damage = 0.0;
};

// The figures per level index of the cycle, from levels in any order.
std::vector<BalanceIndex> SummariseBalance(const std::vector<BalanceLevel>& levels);

// The table a designer reads, one line per index.
std::string BalanceTable(const std::vector<BalanceIndex>& indices);

// A chart of the win rate (bars, 0..100%) and the duration (median bar with
// the 90th percentile marked, in game seconds) per level index, as a PNG.
// False, with `error` set, when it cannot be drawn or written.
[[nodiscard]] bool WriteBalancePlot(const std::vector<BalanceIndex>& indices, const std::string& title,
                                    const std::string& path, std::string* error);

// Writes what a balance tool was asked for: `csv` to `csvPath` and the chart
// of `indices` to `plotPath` (either skipped when empty), a failure said on
// stderr under `tool`'s name. Returns the exit code: 0, or 1 after a failure.
[[nodiscard]] int WriteBalanceOutputs(const char* tool, const BalanceRun& run, const std::vector<BalanceIndex>& indices,
                                      const std::string& csv, const std::string& csvPath, const std::string& plotPath);

}  // namespace app
