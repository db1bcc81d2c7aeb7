#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/offscreen_target.h"
#include "platform/render/text_cache.h"

namespace app {

// A PNG chart with one slot per level index along the bottom and panels of
// value axes above, drawn off-screen: what the tools' --plot options write.
//
//   auto chart = IndexChart::Create("Pebblemoor balance", kinds, &error);
//   const IndexChart::Panel wins{120, 410};
//   chart->Axes(wins, 100.0, "%", "Win rate");
//   chart->Bar(wins, 0, 0.8, chart->kGreen);
//   chart->Save("chart.png", &error);
class IndexChart {
 public:
  static constexpr int kWidth = 1200;
  static constexpr int kHeight = 900;
  static constexpr SDL_Color kInk{40, 40, 48, 255};
  static constexpr SDL_Color kGreen{76, 160, 92, 255};
  static constexpr SDL_Color kBlue{70, 120, 190, 255};
  static constexpr SDL_Color kRed{200, 90, 60, 255};

  // The top and bottom of a panel, in pixels.
  struct Panel {
    int top;
    int bottom;
  };

  // A chart titled `title`, with a slot per entry of `kinds` (the level
  // kinds, "enemy", "mini boss" or "boss"). Nothing, with `error` set, when
  // it cannot be drawn.
  [[nodiscard]] static std::unique_ptr<IndexChart> Create(const std::string& title, std::vector<std::string> kinds,
                                                          std::string* error);

  // The value grid of `panel` from 0 to `top` in four steps, its name above
  // it and the index and kind under each slot.
  void Axes(const Panel& panel, double top, const std::string& unit, const std::string& name);
  // A bar in slot `slot` from 0 to `share` (0..1) of the panel's height,
  // with `label` above it when given.
  void Bar(const Panel& panel, int slot, double share, SDL_Color colour, const std::string& label = {});
  // A mark across slot `slot` at `share` of the panel's height.
  void Mark(const Panel& panel, int slot, double share, SDL_Color colour);
  // `text` over slot `slot`, just above `share` of the panel's height.
  void Label(const Panel& panel, int slot, double share, const std::string& text);
  void Caption(const std::string& text);
  [[nodiscard]] bool Save(const std::string& path, std::string* error) const;

 private:
  IndexChart(std::unique_ptr<platform::OffscreenTarget> target, std::vector<std::string> kinds);
  int SlotCentre(int slot) const;
  int BarWidth() const;
  int YOf(const Panel& panel, double share) const;
  void Text(const std::string& text, int size, int x, int y, int align, SDL_Color colour,
            platform::TextWeight weight = platform::TextWeight::Regular);
  void Fill(SDL_Color c, int x, int y, int w, int h);

  std::unique_ptr<platform::OffscreenTarget> target_;
  std::unique_ptr<platform::TextCache> texts_;
  std::vector<std::string> kinds_;
};

// A round top for a value axis: 1, 2 or 5 times a power of ten, at least
// `value`.
double NiceCeiling(double value);

// A value as an axis or bar label: whole numbers without decimals.
std::string ChartNumber(double v);

}  // namespace app
