#pragma once

#include <string>

#include "platform/render/letterbox.h"
#include "platform/render/text_cache.h"

struct SDL_Renderer;

namespace app {

// A line of text across the upper game area for a few seconds ("Replay
// saved: ..."), drawn over the frame by the window itself, outside the
// game: nothing in the run changes for it.
//
//   WindowNotice notice(window.renderer(), GameFonts());
//   notice.Show("Replay saved", 3.0);
//   ...each frame, after the game is drawn: notice.Draw(area, frameSeconds);
class WindowNotice {
 public:
  WindowNotice(SDL_Renderer* renderer, const platform::FontFiles& fonts)
      : renderer_(renderer), texts_(renderer, fonts) {}

  void Show(std::string text, double seconds);
  // Draws the notice while it lasts, `seconds` after the last Draw.
  void Draw(const platform::Letterbox& area, double seconds);

 private:
  SDL_Renderer* renderer_;
  platform::TextCache texts_;
  std::string text_;
  double left_ = 0.0;
};

}  // namespace app
