/*
 * Presses buttons for the bot and logs what came of it, and tells whether something covers the
 * screens. Both kinds of press end in Report, which remembers the last result to keep repeated
 * refusals out of the log.
 */
#include "app/bot_finger.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/screens/loading_panel.h"
#include "platform/ads/simulated_ad_network.h"

namespace app {

bool BotFinger::Press(engine::Runtime& runtime, const char* name) {
  return Report(runtime, PressButton(runtime, name), engine::Str("the button ", name));
}

bool BotFinger::PressOn(engine::Runtime& runtime, engine::SceneObject& object, std::string_view what) {
  return Report(runtime, PressButtonOn(runtime, object), what);
}

bool BotFinger::Report(engine::Runtime& runtime, PressResult result, std::string_view what) {
  // Results of covered, covered, pressed, covered give a warning, nothing, an info line and a
  // warning again. Only the reason is compared, not the button.
  if (result != PressResult::Pressed && result != lastRefusal_) {
    engine::log::Warning(engine::Str("autoplay: ", what, " is ", Describe(result)));
  }
  lastRefusal_ = result;
  if (result == PressResult::Pressed) {
    engine::log::Info(engine::Str("autoplay: pressed ", what, " at ", runtime.clock().time(), " s"));
  }
  return result == PressResult::Pressed;
}

bool ScreensCovered(engine::Runtime& runtime) {
  // Exists comes first, so Instance is asked only once there is a panel.
  if (LoadingPanel::Exists() && (LoadingPanel::Instance().IsShown() || LoadingPanel::Instance().IsChangingScene())) {
    return true;
  }
  const platform::SimulatedAdNetwork* ads = platform::SimulatedAdNetwork::Of(runtime);
  return ads && ads->showing().has_value();
}

}  // namespace app
