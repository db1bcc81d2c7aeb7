/*
 * Turns played levels into figures per level index, and those into a text table and output files.
 * SummariseBalance groups the levels by index, and the table and the chart both work from its
 * result, so they show the same figures. The CSV text comes ready-made from the caller.
 */
#include "app/balance_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/printf_text.h"
#include "game/data/level_cycle.h"

namespace app {

namespace {

// The input must be sorted. An even count takes the mean of the middle two: 10, 20, 30, 50 gives
// (20 + 30) / 2 = 25.
double Median(const std::vector<double>& sorted) {
  if (sorted.empty()) return 0.0;
  const std::size_t n = sorted.size();
  return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

// The input must be sorted. For 0.9 of 20 values the rank is 18, so element 17 is returned; for 7
// values 6.3 rounds up to 7, the largest.
double NearestRank(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0.0;
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  // The clamp keeps the rank within 1 and the size, so taking 1 away cannot wrap below zero.
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

std::vector<BalanceIndex> SummariseBalance(const std::vector<BalanceLevel>& levels) {
  std::vector<BalanceIndex> out(kLevelsInCycle);
  std::vector<std::vector<double>> seconds(kLevelsInCycle);
  for (int i = 0; i < kLevelsInCycle; ++i) {
    out[i].index = i;
    out[i].kind = LevelRecorder::KindName(i);
  }
  for (const BalanceLevel& level : levels) {
    if (level.index < 0 || level.index >= kLevelsInCycle) continue;
    BalanceIndex& s = out[level.index];
    // Counted before the finished check, so that runs - finished gives the stuck levels.
    ++s.runs;
    if (!level.finished) continue;
    ++s.finished;
    s.won += level.result.won ? 1 : 0;
    // These three fields hold sums during this loop and become means in the next one.
    s.throws += level.result.throws;
    s.hits += level.result.hits;
    s.damage += level.result.damage;
    seconds[level.index].push_back(level.result.seconds);
  }
  for (int i = 0; i < kLevelsInCycle; ++i) {
    BalanceIndex& s = out[i];
    std::sort(seconds[i].begin(), seconds[i].end());
    s.medianSeconds = Median(seconds[i]);
    s.p90Seconds = NearestRank(seconds[i], 0.9);
    // With no finished run the rate and the means stay 0 instead of dividing by zero.
    if (s.finished > 0) {
      s.winRate = static_cast<double>(s.won) / s.finished;
      s.throws /= s.finished;
      s.hits /= s.finished;
      s.damage /= s.finished;
    }
  }
  return out;
}

std::string BalanceTable(const std::vector<BalanceIndex>& indices) {
  std::string out = "index  kind       runs  win rate  median s  p90 s   throws  hits  damage\n";
  for (const BalanceIndex& s : indices) {
    out += PrintfText("%5d  %-9s  %4d  %7.0f%%  %8.1f  %5.1f  %7.1f  %4.1f  %6.1f", s.index, s.kind.c_str(), s.runs,
                      100.0 * s.winRate, s.medianSeconds, s.p90Seconds, s.throws, s.hits, s.damage);
    // The rate and the means leave stuck levels out, so the line says how many: 20 runs with 18
    // finished adds "(2 unfinished)".
    if (s.finished < s.runs) out += PrintfText("  (%d unfinished)", s.runs - s.finished);
    out += "\n";
  }
  return out;
}

int WriteBalanceOutputs(const char* tool, const BalanceRun& run, const std::vector<BalanceIndex>& indices,
                        const std::string& csv, const std::string& csvPath, const std::string& plotPath) {
  int exitCode = 0;
  if (!csvPath.empty()) {
    // Binary mode keeps line feeds as they are on every platform, so the file has exactly the
    // bytes of `csv`.
    std::ofstream out(csvPath, std::ios::binary | std::ios::trunc);
    out << csv;
    // One test covers opening, writing and flushing, because a stream that has failed stays
    // failed.
    if (!out.flush()) {
      std::fprintf(stderr, "pebblemoor %s: cannot write '%s'\n", tool, csvPath.c_str());
      exitCode = 1;
    }
  }
  if (!plotPath.empty()) {
    std::string error;
    const std::string title = PrintfText("Pebblemoor balance: %d runs per index, seed %llu, ", run.runs,
                                         static_cast<unsigned long long>(run.seed)) +
                              run.about;
    // Tried even after the CSV failed, so one call can report both failures.
    if (!WriteBalancePlot(indices, title, plotPath, &error)) {
      std::fprintf(stderr, "pebblemoor %s: cannot write the chart: %s\n", tool, error.c_str());
      exitCode = 1;
    }
  }
  return exitCode;
}

}  // namespace app
