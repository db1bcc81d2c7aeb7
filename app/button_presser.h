#pragma once

#include <string_view>

#include "engine/math/vec2.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace app {

// Presses an on-screen button the way a finger does: finds the active button
// by its object name (of several so named, the first a finger could reach:
// the home screen's "BtnSkin" lies under the shop's) and injects a press and
// a release at the centre of its screen rectangle, so the click goes through
// the UI's own hit testing (a popup or the loading screen over the button
// takes it instead). Both events latch at the start of the next frame, which
// is when the click happens. For scripted runs: the autoplay bot,
// screenshots of popups.
//
//   if (PressButton(rt, "BtnPlay") == PressResult::Pressed) rt.Tick(dt);  // clicked in this frame
//
// The refusals in the order of how near they came to a press: of several
// buttons of one name, the nearest refusal is reported.
enum class PressResult {
  Pressed,
  NotFound,         // no active object of that name with a button on it
  NotInteractable,  // the button is switched off or not interactable
  OffScreen,        // its centre lies outside the screen
  Covered,          // something else is on top at the button's centre
};

// The pointer id scripted presses use, apart from the mouse's and the bot's.
inline constexpr int kPresserPointer = 77;

[[nodiscard]] PressResult PressButton(engine::Runtime& runtime, std::string_view objectName,
                                      int pointerId = kPresserPointer);
// The same for the button on `object` (a shop cell among its look-alikes).
[[nodiscard]] PressResult PressButtonOn(engine::Runtime& runtime, engine::SceneObject& object,
                                        int pointerId = kPresserPointer);
// What PressButton would answer now, without pressing: Pressed when a finger
// could press a button of that name, whose centre (the screen pixel a finger
// would press) then goes to `centre` when given.
[[nodiscard]] PressResult Reach(engine::Runtime& runtime, std::string_view objectName, engine::Vec2* centre = nullptr);

// A phrase for logs: "pressed", "not found", ...
const char* Describe(PressResult result);

}  // namespace app
