#pragma once

#include <string_view>

#include "app/button_presser.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace app {

// What the bot's pressers share: a finger that presses named buttons and says
// so in the log (an info line for each press, a warning each time the reason
// a press is refused changes, so a button that stays covered for a while is
// one line, not one a frame).
class BotFinger {
 public:
  // True when the press happened; it clicks in the next frame.
  [[nodiscard]] bool Press(engine::Runtime& runtime, const char* name);
  // The button on `object`, one of several alike; `what` names it in the log.
  [[nodiscard]] bool PressOn(engine::Runtime& runtime, engine::SceneObject& object, std::string_view what);

 private:
  [[nodiscard]] bool Report(engine::Runtime& runtime, PressResult result, std::string_view what);

  PressResult lastRefusal_ = PressResult::Pressed;
};

// The loading screen or an ad is in front of the screens: a player waits.
bool ScreensCovered(engine::Runtime& runtime);

}  // namespace app
