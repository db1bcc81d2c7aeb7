#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/balance_report.h"
#include "app/installed_data.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/text_cache.h"

namespace app {

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 900;
constexpr int kLeft = 110;  // room for the value axis labels
constexpr int kRight = 40;

struct Panel {
  int top;
  int bottom;
};

// Draws text with its anchor at (x, y): align 0 left, 1 centre, 2 right of x;
// vertically centred on y.
void Text(SDL_Renderer* r, platform::TextCache& texts, const std::string& text, int size, int x, int y, int align,
          SDL_Color colour, platform::TextWeight weight = platform::TextWeight::Regular) {
  const platform::TextCache::Texture t = texts.Get(text, size, 0, weight, platform::BitmapFont::Align::Left);
  if (!t.texture) return;
  SDL_SetTextureColorMod(t.texture, colour.r, colour.g, colour.b);
  const SDL_Rect to{x - (align == 1 ? t.width / 2 : align == 2 ? t.width : 0), y - t.height / 2, t.width, t.height};
  SDL_RenderCopy(r, t.texture, nullptr, &to);
}

void Fill(SDL_Renderer* r, SDL_Color c, int x, int y, int w, int h) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
  const SDL_Rect rect{x, y, w, h};
  SDL_RenderFillRect(r, &rect);
}

// A round top for the duration axis: 1, 2 or 5 times a power of ten, at
// least `value`.
double NiceCeiling(double value) {
  if (value <= 0.0) return 10.0;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double step : {1.0, 2.0, 5.0, 10.0}) {
    if (step * power >= value) return step * power;
  }
  return 10.0 * power;
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, v == std::floor(v) ? "%.0f" : "%.1f", v);
  return text;
}

}  // namespace

bool WriteBalancePlot(const std::vector<BalanceIndex>& indices, const std::string& title, const std::string& path,
                      std::string* error) {
  auto target = platform::OffscreenTarget::Create(kWidth, kHeight, error);
  if (!target) return false;
  SDL_Renderer* r = target->renderer();
  platform::TextCache texts(r, GameFonts());

  const SDL_Color background{250, 250, 247, 255}, ink{40, 40, 48, 255}, grid{215, 215, 210, 255}, win{76, 160, 92, 255},
      median{70, 120, 190, 255}, p90{200, 90, 60, 255};
  Fill(r, background, 0, 0, kWidth, kHeight);
  Text(r, texts, title, 26, kWidth / 2, 30, 1, ink, platform::TextWeight::Bold);

  const int count = std::max<int>(1, static_cast<int>(indices.size()));
  const int plotWidth = kWidth - kLeft - kRight;
  const double slot = static_cast<double>(plotWidth) / count;
  const int barWidth = static_cast<int>(slot * 0.6);
  auto slotCentre = [&](int i) { return kLeft + static_cast<int>(slot * (i + 0.5)); };

  // Shared by both panels: the index and kind under each slot.
  auto xLabels = [&](const Panel& p) {
    for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
      Text(r, texts, std::to_string(indices[i].index), 18, slotCentre(i), p.bottom + 16, 1, ink);
      if (indices[i].kind != "enemy") Text(r, texts, indices[i].kind, 15, slotCentre(i), p.bottom + 36, 1, ink);
    }
  };
  auto axes = [&](const Panel& p, double top, const std::string& unit, const std::string& name) {
    for (int step = 0; step <= 4; ++step) {
      const int y = p.bottom - (p.bottom - p.top) * step / 4;
      Fill(r, grid, kLeft, y, plotWidth, 1);
      Text(r, texts, Number(top * step / 4) + unit, 16, kLeft - 10, y, 2, ink);
    }
    Fill(r, ink, kLeft, p.top, 2, p.bottom - p.top + 1);
    Fill(r, ink, kLeft, p.bottom, plotWidth, 2);
    Text(r, texts, name, 19, kLeft, p.top - 34, 0, ink, platform::TextWeight::Bold);
  };

  // Win rate per index.
  const Panel wins{120, 410};
  axes(wins, 100.0, "%", "Win rate");
  for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
    const int h = static_cast<int>(std::lround((wins.bottom - wins.top) * indices[i].winRate));
    Fill(r, win, slotCentre(i) - barWidth / 2, wins.bottom - h, barWidth, h);
    Text(r, texts, Number(std::round(100.0 * indices[i].winRate)) + "%", 15, slotCentre(i), wins.bottom - h - 12, 1,
         ink);
  }
  xLabels(wins);

  // Duration per index: the median as a bar, the 90th percentile as a mark.
  const Panel time{520, 820};
  double longest = 0.0;
  for (const BalanceIndex& s : indices) longest = std::max(longest, s.p90Seconds);
  const double top = NiceCeiling(longest);
  axes(time, top, " s", "Game seconds: median (bar) and 90th percentile (mark)");
  auto yOf = [&](double seconds) {
    return time.bottom - static_cast<int>(std::lround((time.bottom - time.top) * seconds / top));
  };
  for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
    const int y = yOf(indices[i].medianSeconds);
    Fill(r, median, slotCentre(i) - barWidth / 2, y, barWidth, time.bottom - y);
    const int y90 = yOf(indices[i].p90Seconds);
    Fill(r, p90, slotCentre(i) - barWidth / 2 - 6, y90 - 2, barWidth + 12, 5);
  }
  xLabels(time);
  Text(r, texts, "level index", 18, kLeft + plotWidth / 2, kHeight - 22, 1, ink);

  return target->SavePng(path, error);
}

}  // namespace app
