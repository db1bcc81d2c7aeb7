/*
 * Paints rectangles and cached text textures onto an off-screen render target and saves the result
 * as a PNG. Create makes the target with its background and title; later calls paint straight over
 * what is there, so Axes belongs before the bars and marks of its panel. Horizontal places come
 * from the slot index and the number of kinds, vertical ones from a share of the panel's height,
 * so values are divided by the axis top beforehand.
 */
#include "app/index_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/installed_data.h"

namespace app {

namespace {

constexpr int kLeft = 110;  // room for the value axis labels
constexpr int kRight = 40;
constexpr int kPlotWidth = IndexChart::kWidth - kLeft - kRight;
constexpr SDL_Color kBackground{250, 250, 247, 255};
constexpr SDL_Color kGrid{215, 215, 210, 255};

}  // namespace

std::unique_ptr<IndexChart> IndexChart::Create(const std::string& title, std::vector<std::string> kinds,
                                               std::string* error) {
  auto target = platform::OffscreenTarget::Create(kWidth, kHeight, error);
  if (!target) return nullptr;
  std::unique_ptr<IndexChart> chart(new IndexChart(std::move(target), std::move(kinds)));
  chart->Fill(kBackground, 0, 0, kWidth, kHeight);
  chart->Text(title, 26, kWidth / 2, 30, 1, kInk, platform::TextWeight::Bold);
  return chart;
}

// The text cache draws with the target's renderer, so target_ has to stay declared before texts_:
// it is built first and destroyed after it.
IndexChart::IndexChart(std::unique_ptr<platform::OffscreenTarget> target, std::vector<std::string> kinds)
    : target_(std::move(target)),
      texts_(std::make_unique<platform::TextCache>(target_->renderer(), GameFonts())),
      kinds_(std::move(kinds)) {}

// With 10 kinds a slot is 105 pixels wide, so slot 0 centres on 110 + 52 = 162 and slot 9 on 1107.
// The max keeps an empty kinds list from dividing by zero.
int IndexChart::SlotCentre(int slot) const {
  const double width = static_cast<double>(kPlotWidth) / std::max<int>(1, static_cast<int>(kinds_.size()));
  return kLeft + static_cast<int>(width * (slot + 0.5));
}

int IndexChart::BarWidth() const {
  return static_cast<int>(0.6 * kPlotWidth / std::max<int>(1, static_cast<int>(kinds_.size())));
}

int IndexChart::YOf(const Panel& p, double share) const {
  return p.bottom - static_cast<int>(std::lround((p.bottom - p.top) * std::clamp(share, 0.0, 1.0)));
}

// Draws text with its anchor at (x, y): align 0 left, 1 centre, 2 right of x;
// vertically centred on y.
void IndexChart::Text(const std::string& text, int size, int x, int y, int align, SDL_Color colour,
                      platform::TextWeight weight) {
  const platform::TextCache::Texture t = texts_->Get(text, size, 0, weight, platform::BitmapFont::Align::Left);
  if (!t.texture) return;
  // The lookup takes no colour, so the tint is set on the texture before it is copied.
  SDL_SetTextureColorMod(t.texture, colour.r, colour.g, colour.b);
  const SDL_Rect to{x - (align == 1 ? t.width / 2 : align == 2 ? t.width : 0), y - t.height / 2, t.width, t.height};
  SDL_RenderCopy(target_->renderer(), t.texture, nullptr, &to);
}

void IndexChart::Fill(SDL_Color c, int x, int y, int w, int h) {
  SDL_SetRenderDrawColor(target_->renderer(), c.r, c.g, c.b, 255);
  const SDL_Rect rect{x, y, w, h};
  SDL_RenderFillRect(target_->renderer(), &rect);
}

void IndexChart::Axes(const Panel& p, double top, const std::string& unit, const std::string& name) {
  for (int step = 0; step <= 4; ++step) {
    // Multiplying before dividing lands step 4 exactly on p.top; with a height of 290, four
    // rounded quarters of 72 would stop 2 pixels short.
    const int y = p.bottom - (p.bottom - p.top) * step / 4;
    Fill(kGrid, kLeft, y, kPlotWidth, 1);
    Text(ChartNumber(top * step / 4) + unit, 16, kLeft - 10, y, 2, kInk);
  }
  Fill(kInk, kLeft, p.top, 2, p.bottom - p.top + 1);
  Fill(kInk, kLeft, p.bottom, kPlotWidth, 2);
  Text(name, 19, kLeft, p.top - 34, 0, kInk, platform::TextWeight::Bold);
  for (int i = 0; i < static_cast<int>(kinds_.size()); ++i) {
    Text(std::to_string(i), 18, SlotCentre(i), p.bottom + 16, 1, kInk);
    if (kinds_[static_cast<std::size_t>(i)] != "enemy") {
      Text(kinds_[static_cast<std::size_t>(i)], 15, SlotCentre(i), p.bottom + 36, 1, kInk);
    }
  }
}

void IndexChart::Bar(const Panel& p, int slot, double share, SDL_Color colour, const std::string& label) {
  const int y = YOf(p, share);
  Fill(colour, SlotCentre(slot) - BarWidth() / 2, y, BarWidth(), p.bottom - y);
  if (!label.empty()) Label(p, slot, share, label);
}

void IndexChart::Label(const Panel& p, int slot, double share, const std::string& text) {
  Text(text, 15, SlotCentre(slot), YOf(p, share) - 12, 1, kInk);
}

void IndexChart::Mark(const Panel& p, int slot, double share, SDL_Color colour) {
  Fill(colour, SlotCentre(slot) - BarWidth() / 2 - 6, YOf(p, share) - 2, BarWidth() + 12, 5);
}

void IndexChart::Caption(const std::string& text) { Text(text, 18, kLeft + kPlotWidth / 2, kHeight - 22, 1, kInk); }

bool IndexChart::Save(const std::string& path, std::string* error) const { return target_->SavePng(path, error); }

// 37 has the power 10, passes over 10 and 20 and gives 50; 70 needs the last step and gives 100.
// Zero and negative values have no logarithm, so they give 10.
double NiceCeiling(double value) {
  if (value <= 0.0) return 10.0;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double step : {1.0, 2.0, 5.0, 10.0}) {
    if (step * power >= value) return step * power;
  }
  return 10.0 * power;
}

std::string ChartNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, v == std::floor(v) ? "%.0f" : "%.1f", v);
  return text;
}

}  // namespace app
