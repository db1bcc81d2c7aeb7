#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/key.h"
#include "engine/math/vec2.h"
#include "platform/render/letterbox.h"

union SDL_Event;

namespace engine {
class Runtime;
}

namespace platform {

// One desktop input event in the game's own terms: what SdlInput makes of an
// SDL event before it acts on it, and what a replay keeps of a window run.
struct DesktopEvent {
  enum class Kind : std::uint8_t { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Text };
  Kind kind = Kind::MouseDown;
  // The mouse kinds: the game-area pixel under the cursor (origin bottom-left,
  // y up).
  engine::Vec2 position;
  // The key kinds: SDL's key code, and whether the key was already down (the
  // keyboard's repeat).
  int keycode = 0;
  bool repeat = false;
  // Text: UTF-8, as typed.
  std::string text;
};

// Desktop controls for a touch game: SDL's mouse and keyboard events become
// the engine's input on one runtime (queued; they take effect at the next
// frame, like any injected input).
//
//   SdlInput input(runtime);
//   for (SDL_Event e; window.NextEvent(e, open);) input.Handle(e, window.gameArea(), window.pixelsPerWindowUnit());
//
// - The left mouse button is the primary touch: press, drag, release, at the
//   game-area pixel under the cursor (origin bottom-left, y up). A drag on the
//   on-screen joystick moves it, since the UI takes the pointer from there.
// - Left / right arrows, and A / D, hold the joystick's keyboard axis at -1 or
//   +1 on every active joystick (0 once released, or with both held).
// - Space is a tap on the 3D view: going down it presses a pointer at a point
//   of the game area no UI element covers (preferably the upper middle), and
//   coming up it releases it there, so holding Space and letting go is the
//   primary touch's release when no other pointer is down. It is a pointer of
//   its own, apart from the mouse.
// - Typed text, Backspace and Enter go to the focused input field; while one
//   is focused, Space and A / D are typing, not controls.
// Every key the engine knows is also passed on as a key (Input::SetKey): the
// game reads Escape as its back key.
//
// Each press and release carries the position of its own event, never one
// sampled earlier, so a move and a click in one frame hit what is under the
// click.
class SdlInput {
 public:
  static constexpr int kMousePointer = 0;
  static constexpr int kSpacePointer = 1;

  explicit SdlInput(engine::Runtime& runtime) : runtime_(runtime) {}

  // `area` is where the game is drawn in the output and `pixelsPerWindowUnit`
  // turns the event's window coordinates into output pixels. Returns the
  // event as the controls took it, or nothing when they ignored it (another
  // mouse button, a hovering mouse, a key they do not know), so whoever keeps
  // a run's input keeps only what changed the game.
  std::optional<DesktopEvent> Handle(const SDL_Event& event, const Letterbox& area, engine::Vec2 pixelsPerWindowUnit);
  // Acts on one event as Handle does; false when it changes nothing. A replay
  // of a window run feeds its events through here.
  bool Apply(const DesktopEvent& event);
  // Once per frame: a steering key held down also steers the joysticks that
  // became active since it went down (a new level's HUD), so the stick and
  // its knob never sit still under a held key.
  void Refresh();
  // Lets go of every held pointer, key and axis: the window lost the focus,
  // so their releases would never arrive.
  void ReleaseAll();

  // A window position (in window coordinates) as a game-area pixel.
  static engine::Vec2 ToGame(int windowX, int windowY, const Letterbox& area, engine::Vec2 pixelsPerWindowUnit);

 private:
  bool OnKey(int keycode, bool down, bool repeat);
  void ApplyJoystickAxis();
  bool TextFieldFocused() const;
  engine::Vec2 UncoveredPoint() const;

  engine::Runtime& runtime_;
  bool mouseDown_ = false;
  engine::Vec2 mousePosition_;
  bool spaceDown_ = false;
  engine::Vec2 spacePosition_;
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  std::array<bool, engine::kKeyCount> keysDown_{};
};

}  // namespace platform
