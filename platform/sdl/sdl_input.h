#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/key.h"
#include "engine/math/vec2.h"
#include "platform/render/letterbox.h"
#include "platform/sdl/sdl_gamepads.h"

union SDL_Event;

namespace engine {
class Runtime;
}

namespace platform {

// One desktop input event in the game's own terms: what SdlInput makes of an
// SDL event before it acts on it, and what a replay keeps of a window run.
struct DesktopEvent {
  enum class Kind : std::uint8_t { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Text, PadButton, PadAxis };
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
  // The pad kinds: the pad's instance id and SDL's button or axis. A button's
  // value is 1 down and 0 up (the button kPadGone: the pad was unplugged); an
  // axis's is its position, -32768 to 32767.
  std::int32_t pad = -1;
  int control = 0;
  int value = 0;
};

// Desktop controls for a touch game: SDL's mouse, keyboard and gamepad events
// become the engine's input on one runtime (queued; they take effect at the
// next frame, like any injected input). This is the one place SDL events
// become engine input.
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
// game reads Escape as its back key, and the UI's navigation focus reads Tab
// (Shift+Tab), the arrows and Enter (engine::UiNavigation) while it is not
// suspended, that is while no level is being played.
//
// Gamepads, through SDL's game-controller layer, hot-plugged (SdlGamepads):
// - the left stick holds the joystick (past a dead zone of a quarter of its
//   travel) where no steering key is held;
// - A (south) is a touch of its own while a level is played (the focus is
//   suspended), as Space is: letting go of it throws; elsewhere it is Enter,
//   which presses the focused control;
// - B (east) is Escape, the back key; Start is the pause key (Key::Pause);
// - the D-pad is the arrow keys for the focus, never the joystick;
// - X, Y and the right shoulder are the keys 1, 2 and 3 (the skills in play).
// Of two pads, the one used last drives: a button pressed or the stick
// pushed on another lets go of all the previous one held, its touch
// cancelled. A pad unplugged mid-press lets go the same way: its touch ends
// as a cancel (engine::Input::CancelPointer), so nothing is thrown.
//
// Each press and release carries the position of its own event, never one
// sampled earlier, so a move and a click in one frame hit what is under the
// click.
class SdlInput {
 public:
  static constexpr int kMousePointer = 0;
  static constexpr int kSpacePointer = 1;
  static constexpr int kPadPointer = 2;
  // Stick travel below which it counts as centred.
  static constexpr float kStickDeadZone = 0.25f;
  // The button of a pad button event that says the pad was unplugged.
  static constexpr int kPadGone = -1;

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

  // The pad whose input counts now, or -1.
  std::int32_t drivingPad() const { return pad_.id; }

  // A window position (in window coordinates) as a game-area pixel.
  static engine::Vec2 ToGame(int windowX, int windowY, const Letterbox& area, engine::Vec2 pixelsPerWindowUnit);

 private:
  // What the pad's A did as it went down.
  enum class PadPress { None, Touch, Enter };
  struct PadState {
    std::int32_t id = -1;
    PadPress a = PadPress::None;
    engine::Vec2 touchPosition;
    engine::Vec2 stick;
    std::array<bool, engine::kKeyCount> keys{};
  };

  bool OnKey(int keycode, bool down, bool repeat);
  bool OnPadButton(std::int32_t pad, int button, bool down);
  bool OnPadAxis(std::int32_t pad, int axis, int value);
  // Makes `pad` the driver when `use` is true (a press, a push); false when
  // the event comes from a pad that does not drive and must be ignored.
  bool Drive(std::int32_t pad, bool use);
  // Lets go of all the driving pad held, its touch cancelled.
  void LetGoOfPad();
  void SetPadKey(engine::Key key, bool down);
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
  SdlGamepads pads_;
  PadState pad_;
};

}  // namespace platform
