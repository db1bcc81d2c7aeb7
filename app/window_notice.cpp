/*
 * Shows a timed text strip across the game area. Show replaces the text and restarts the
 * countdown; Draw, called once a frame, spends the elapsed seconds and paints a translucent strip
 * with the text centred on it.
 */
#include "app/window_notice.h"

#include <SDL.h>

#include <algorithm>

namespace app {

void WindowNotice::Show(std::string text, double seconds) {
  text_ = std::move(text);
  left_ = seconds;
}

void WindowNotice::Draw(const platform::Letterbox& area, double seconds) {
  // Runs on frames without a notice too, so it must stay ahead of the early return.
  texts_.EndFrame();
  if (left_ <= 0.0 || area.empty()) return;
  left_ -= seconds;
  const int pixels = std::max(12, area.height / 48);
  const int margin = pixels / 2;
  const platform::TextCache::Texture text = texts_.Get(text_, pixels, area.width - 2 * margin,
                                                       platform::TextWeight::Bold, platform::BitmapFont::Align::Center);
  if (!text.texture) return;
  // Under the top bar, over the sky: the bar's buttons stay in sight.
  const int top = area.y + area.height / 9;
  const SDL_Rect strip{area.x, top, area.width, text.height + 2 * margin};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 190);
  SDL_RenderFillRect(renderer_, &strip);
  const SDL_Rect to{area.x + (area.width - text.width) / 2, top + margin, text.width, text.height};
  SDL_RenderCopy(renderer_, text.texture, nullptr, &to);
}

}  // namespace app
