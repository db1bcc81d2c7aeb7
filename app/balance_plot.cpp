/*
 * Draws the balance chart as two panels over the same columns, win rate above and durations below,
 * and saves it. The chart object takes each height as a fraction of its panel, so rates go in as
 * they are and seconds are divided by the top of the axis.
 */
#include <algorithm>
#include <cmath>

#include "app/balance_report.h"
#include "app/index_chart.h"

namespace app {

bool WriteBalancePlot(const std::vector<BalanceIndex>& indices, const std::string& title, const std::string& path,
                      std::string* error) {
  std::vector<std::string> kinds;
  // Kinds and bars go by position in `indices`, so both must keep its order.
  for (const BalanceIndex& s : indices) kinds.push_back(s.kind);
  const std::unique_ptr<IndexChart> chart = IndexChart::Create(title, kinds, error);
  if (!chart) return false;

  const IndexChart::Panel wins{120, 410};
  chart->Axes(wins, 100.0, "%", "Win rate");
  for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
    const double rate = indices[static_cast<std::size_t>(i)].winRate;
    // 2 wins in 3 finished runs draw a bar of 0.667 labelled "67%".
    chart->Bar(wins, i, rate, IndexChart::kGreen, ChartNumber(std::round(100.0 * rate)) + "%");
  }

  // Duration per index: the median as a bar, the 90th percentile as a mark.
  const IndexChart::Panel time{520, 820};
  double longest = 0.0;
  // The 90th percentile is never below the median, so it alone sets a scale that fits both the
  // bars and the marks.
  for (const BalanceIndex& s : indices) longest = std::max(longest, s.p90Seconds);
  const double top = NiceCeiling(longest);
  chart->Axes(time, top, " s", "Game seconds: median (bar) and 90th percentile (mark)");
  for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
    const BalanceIndex& s = indices[static_cast<std::size_t>(i)];
    chart->Bar(time, i, s.medianSeconds / top, IndexChart::kBlue);
    chart->Mark(time, i, s.p90Seconds / top, IndexChart::kRed);
  }
  chart->Caption("level index");
  return chart->Save(path, error);
}

}  // namespace app
