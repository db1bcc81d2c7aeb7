/*
 * Turns SDL events into pointer, key and joystick input on one runtime. Handle translates an event
 * into a DesktopEvent and hands it to Apply, which a replay can also call directly, so both routes
 * change the same state in the same way. What is held by the mouse, Space, the steering keys and
 * the driving pad is remembered here, so that a release matches its press and ReleaseAll can end
 * whatever is still down. Steering keys and the pad's stick meet in ApplyJoystickAxis, where a
 * held key wins.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_navigation.h"
#include "engine/ui/ui_system.h"

namespace platform {

namespace {

// The engine's key for an SDL key code, or Key::Count for keys it does not know.
engine::Key EngineKey(SDL_Keycode code) {
  using engine::Key;
  switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_PAUSE: return Key::Pause;
    default: break;
  }
  // SDL's letter codes are the lower-case ASCII values without gaps: SDLK_d - SDLK_a is 3, which
  // gives 'd'.
  if (code >= SDLK_a && code <= SDLK_z) return engine::KeyFromLetter(static_cast<char>('a' + (code - SDLK_a)));
  // Relies on the digits being consecutive in Key: SDLK_3 becomes Digit0 + 3.
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  // Callers must test for Count before they use the result as an index into the held-key arrays.
  return Key::Count;
}

// The engine's key for a pad button other than A, or Key::Count.
engine::Key PadKey(int button) {
  using engine::Key;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_B: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_START: return Key::Pause;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    // The skills, left to right, as the keys 1 to 3.
    case SDL_CONTROLLER_BUTTON_X: return Key::Digit1;
    case SDL_CONTROLLER_BUTTON_Y: return Key::Digit2;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::Digit3;
    default: return Key::Count;
  }
}

}  // namespace

// Scales to output pixels first, because the letterbox is measured in those, then takes off its
// corner and flips y. With a scale of 2, window point (100, 50) and an area at (20, 10) that is
// 600 high, x is 200 - 20 = 180 and y is 600 - (100 - 10) = 510. Nothing is clamped, so a point on
// the bars lands outside the area, for example at a negative x.
engine::Vec2 SdlInput::ToGame(int windowX, int windowY, const Letterbox& area, engine::Vec2 pixelsPerWindowUnit) {
  const float x = static_cast<float>(windowX) * pixelsPerWindowUnit.x - static_cast<float>(area.x);
  const float y = static_cast<float>(windowY) * pixelsPerWindowUnit.y - static_cast<float>(area.y);
  return {x, static_cast<float>(area.height) - y};
}

std::optional<DesktopEvent> SdlInput::Handle(const SDL_Event& event, const Letterbox& area,
                                             engine::Vec2 pixelsPerWindowUnit) {
  DesktopEvent e;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      e.kind = event.type == SDL_MOUSEBUTTONDOWN ? DesktopEvent::Kind::MouseDown : DesktopEvent::Kind::MouseUp;
      e.position = ToGame(event.button.x, event.button.y, area, pixelsPerWindowUnit);
      break;
    case SDL_MOUSEMOTION:
      e.kind = DesktopEvent::Kind::MouseMove;
      e.position = ToGame(event.motion.x, event.motion.y, area, pixelsPerWindowUnit);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      e.kind = event.type == SDL_KEYDOWN ? DesktopEvent::Kind::KeyDown : DesktopEvent::Kind::KeyUp;
      e.keycode = event.key.keysym.sym;
      e.repeat = event.key.repeat != 0;
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Opening a pad is no input: its events say which pad they come from.
      (void)pads_.Open(event.cdevice.which);  // -1 is logged there
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      // The handle is closed whichever pad went, but Apply accepts the event only when that pad
      // was the driving one.
      pads_.Close(event.cdevice.which);
      e.kind = DesktopEvent::Kind::PadButton;
      e.pad = event.cdevice.which;
      // SDL's button number is an unsigned byte, so -1 can't collide with a real button.
      e.control = kPadGone;
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      e.kind = DesktopEvent::Kind::PadButton;
      e.pad = event.cbutton.which;
      e.control = event.cbutton.button;
      e.value = event.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0;
      break;
    case SDL_CONTROLLERAXISMOTION:
      e.kind = DesktopEvent::Kind::PadAxis;
      e.pad = event.caxis.which;
      e.control = event.caxis.axis;
      e.value = event.caxis.value;
      break;
    case SDL_TEXTINPUT:
      e.kind = DesktopEvent::Kind::Text;
      e.text = event.text.text;
      break;
    default: return std::nullopt;
  }
  if (!Apply(e)) return std::nullopt;
  return e;
}

bool SdlInput::Apply(const DesktopEvent& e) {
  engine::Input& input = engine::Input::Of(runtime_);
  switch (e.kind) {
    case DesktopEvent::Kind::MouseDown:
      // A second press without a release in between is refused, so the pointer is never pressed
      // twice in a row.
      if (mouseDown_) return false;
      mouseDown_ = true;
      mousePosition_ = e.position;
      input.PressPointer(kMousePointer, mousePosition_);
      return true;
    case DesktopEvent::Kind::MouseMove:
      if (!mouseDown_) return false;
      mousePosition_ = e.position;
      input.MovePointer(kMousePointer, mousePosition_);
      return true;
    case DesktopEvent::Kind::MouseUp:
      // Ignores the release of a press that never counted, or that ReleaseAll has already ended.
      if (!mouseDown_) return false;
      mouseDown_ = false;
      mousePosition_ = e.position;
      input.ReleasePointer(kMousePointer, mousePosition_);
      return true;
    case DesktopEvent::Kind::KeyDown:
    case DesktopEvent::Kind::KeyUp: return OnKey(e.keycode, e.kind == DesktopEvent::Kind::KeyDown, e.repeat);
    case DesktopEvent::Kind::Text: input.TypeText(e.text); return true;
    case DesktopEvent::Kind::PadButton:
      if (e.control != kPadGone) return OnPadButton(e.pad, e.control, e.value != 0);
      // Only the driving pad has anything held in pad_, so losing another one changes nothing.
      if (e.pad != pad_.id) return false;
      LetGoOfPad();
      // With no driver left, the next button press or stick push on a pad takes over through
      // Drive.
      pad_.id = -1;
      return true;
    case DesktopEvent::Kind::PadAxis: return OnPadAxis(e.pad, e.control, e.value);
  }
  return false;
}

bool SdlInput::OnKey(int keycode, bool down, bool repeat) {
  engine::Input& input = engine::Input::Of(runtime_);
  const engine::Key key = EngineKey(keycode);
  // Every key the controls act on is one the engine knows.
  if (key == engine::Key::Count) return false;
  // A key that went down while a text field took it still comes up here.
  keysDown_[static_cast<std::size_t>(key)] = down;
  input.SetKey(key, down);
  const bool typing = TextFieldFocused();
  switch (keycode) {
    case SDLK_LEFT:
      leftHeld_ = down;
      ApplyJoystickAxis();
      break;
    case SDLK_RIGHT:
      rightHeld_ = down;
      ApplyJoystickAxis();
      break;
    case SDLK_a:
      // While a field is focused, pressing A is typing and must not steer. Its release still
      // counts: if the field took the focus with A held, leftHeld_ would otherwise stay set and
      // the joystick would keep pulling left. D works the same way.
      if (!typing || !down) leftHeld_ = down;
      ApplyJoystickAxis();
      break;
    case SDLK_d:
      if (!typing || !down) rightHeld_ = down;
      ApplyJoystickAxis();
      break;
    case SDLK_SPACE:
      // Without the repeat test, a Space held down while typing would turn into a press as soon as
      // the field lost the focus.
      if (down && !repeat && !spaceDown_ && !typing) {
        spaceDown_ = true;
        spacePosition_ = UncoveredPoint();
        input.PressPointer(kSpacePointer, spacePosition_);
      } else if (!down && spaceDown_) {
        // The release doesn't ask whether a field is focused, so a press made before the focus
        // moved still ends, and at the point where it began.
        spaceDown_ = false;
        input.ReleasePointer(kSpacePointer, spacePosition_);
      }
      break;
    default: break;
  }
  return true;
}

bool SdlInput::Drive(std::int32_t pad, bool use) {
  if (pad == pad_.id) return true;
  // Also swallows late releases from a pad that has lost the drive; LetGoOfPad has already sent
  // those.
  if (!use) return false;
  // pad_ holds the state of one pad only, so the old pad's touch, keys and stick must be ended
  // before the new one writes there.
  LetGoOfPad();
  pad_.id = pad;
  return true;
}

void SdlInput::LetGoOfPad() {
  engine::Input& input = engine::Input::Of(runtime_);
  if (pad_.a == PadPress::Touch) input.CancelPointer(kPadPointer, pad_.touchPosition);
  // SetPadKey also clears the key's flag, so the loop below doesn't release Enter a second time.
  if (pad_.a == PadPress::Enter) SetPadKey(engine::Key::Enter, false);
  pad_.a = PadPress::None;
  for (int k = 0; k < engine::kKeyCount; ++k) {
    if (pad_.keys[static_cast<std::size_t>(k)]) SetPadKey(static_cast<engine::Key>(k), false);
  }
  // Read before the stick is cleared. The axis is sent again only if the stick was off centre, and
  // then falls back to a held steering key or to zero.
  const bool steered = pad_.stick != engine::Vec2{};
  pad_.stick = {};
  if (steered) ApplyJoystickAxis();
}

void SdlInput::SetPadKey(engine::Key key, bool down) {
  // Kept apart from keysDown_, so letting go of the pad lifts only the keys the pad pressed.
  pad_.keys[static_cast<std::size_t>(key)] = down;
  engine::Input::Of(runtime_).SetKey(key, down);
}

bool SdlInput::OnPadButton(std::int32_t pad, int button, bool down) {
  // A press takes the drive, while a release counts only from the pad that already has it.
  if (!Drive(pad, down)) return false;
  engine::Input& input = engine::Input::Of(runtime_);
  if (button == SDL_CONTROLLER_BUTTON_A) {
    if (down && pad_.a == PadPress::None) {
      const engine::UiSystem* ui = runtime_.FindSystem<engine::UiSystem>();
      // With no UI system, or with the navigation suspended, there is no focus for Enter to act
      // on, so A becomes a touch. pad_.a records the choice for the release, since the suspension
      // may change while the button is held.
      if (!ui || ui->navigation().suspended()) {
        pad_.a = PadPress::Touch;
        pad_.touchPosition = UncoveredPoint();
        input.PressPointer(kPadPointer, pad_.touchPosition);
      } else {
        pad_.a = PadPress::Enter;
        SetPadKey(engine::Key::Enter, true);
      }
    } else if (!down) {
      // Up as it went down, whatever has changed since.
      if (pad_.a == PadPress::Touch) input.ReleasePointer(kPadPointer, pad_.touchPosition);
      if (pad_.a == PadPress::Enter) SetPadKey(engine::Key::Enter, false);
      pad_.a = PadPress::None;
    }
    return true;
  }
  const engine::Key key = PadKey(button);
  if (key == engine::Key::Count) return false;
  SetPadKey(key, down);
  return true;
}

bool SdlInput::OnPadAxis(std::int32_t pad, int axis, int value) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return false;
  // -32768 / 32767 falls just below -1, hence the clamp. Against the dead zone of 0.25, a raw
  // value of 8192 just passes and 8191 just fails.
  const float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
  // A push past the dead zone takes the drive; a stick coming back to the
  // middle on a pad that does not drive is nothing.
  if (!Drive(pad, std::fabs(v) >= kStickDeadZone)) return false;
  // SDL's y runs down, the joystick's up.
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    // Each event carries one axis, so the other keeps its last value and the pair is judged
    // together in ApplyJoystickAxis.
    pad_.stick.x = v;
  } else {
    pad_.stick.y = -v;
  }
  ApplyJoystickAxis();
  return true;
}

void SdlInput::ReleaseAll() {
  // The pad's touch is cancelled, while the mouse and Space below are released normally. pad_.id
  // is kept, so the same pad goes on driving afterwards.
  LetGoOfPad();
  engine::Input& input = engine::Input::Of(runtime_);
  if (mouseDown_) input.ReleasePointer(kMousePointer, mousePosition_);
  if (spaceDown_) input.ReleasePointer(kSpacePointer, spacePosition_);
  mouseDown_ = spaceDown_ = false;
  for (int k = 0; k < engine::kKeyCount; ++k) {
    if (keysDown_[static_cast<std::size_t>(k)]) input.SetKey(static_cast<engine::Key>(k), false);
  }
  keysDown_.fill(false);
  // Taken before the flags are cleared, so that the final call sends a zero axis only if a key was
  // steering.
  const bool axisHeld = leftHeld_ || rightHeld_;
  leftHeld_ = rightHeld_ = false;
  if (axisHeld) ApplyJoystickAxis();
}

void SdlInput::Refresh() {
  // Does nothing when no steering is held, which leaves the joysticks' axis untouched on idle
  // frames.
  if (leftHeld_ || rightHeld_ || pad_.stick != engine::Vec2{}) ApplyJoystickAxis();
}

void SdlInput::ApplyJoystickAxis() {
  // Both keys held give 1 - 1 = 0, and the stick does not step in then, because it needs both keys
  // up.
  engine::Vec2 axis{(rightHeld_ ? 1.0f : 0.0f) - (leftHeld_ ? 1.0f : 0.0f), 0.0f};
  // The dead zone applies to the stick's length, not to each axis: (0.2, 0.2) has a length of
  // about 0.28 and steers, though neither part reaches 0.25. The value is passed on without
  // rescaling.
  if (!leftHeld_ && !rightHeld_ && pad_.stick.Length() >= kStickDeadZone) axis = pad_.stick;
  for (engine::Joystick* joystick : runtime_.FindAll<engine::Joystick>()) {
    if (joystick->IsActiveAndEnabled()) joystick->SetKeyboardAxis(axis.x, axis.y);
  }
}

bool SdlInput::TextFieldFocused() const {
  const engine::UiSystem* ui = runtime_.FindSystem<engine::UiSystem>();
  // Without a UI system nothing can be focused, so keys count as controls.
  return ui && ui->focusedField() != nullptr;
}

engine::Vec2 SdlInput::UncoveredPoint() const {
  const float w = static_cast<float>(runtime_.device().screenWidth);
  const float h = static_cast<float>(runtime_.device().screenHeight);
  // Fractions of the screen (y up), best first: above the arena's middle,
  // under the top bar, then further round.
  static constexpr engine::Vec2 kCandidates[] = {{0.5f, 0.78f}, {0.5f, 0.66f}, {0.5f, 0.54f}, {0.3f, 0.7f},
                                                 {0.7f, 0.7f},  {0.5f, 0.42f}, {0.2f, 0.5f},  {0.8f, 0.5f}};
  const engine::UiSystem* ui = runtime_.FindSystem<engine::UiSystem>();
  for (const engine::Vec2 c : kCandidates) {
    const engine::Vec2 p{c.x * w, c.y * h};
    // The first candidate that hits no UI element wins; on a 720 by 1280 screen the first one
    // tried is (360, 998.4). Without a UI system it is taken unchecked.
    if (!ui || ui->RaycastTopmost(p) == nullptr) return p;
  }
  // Every candidate is covered, so the press goes to the preferred point even though an element
  // there may take it.
  return {kCandidates[0].x * w, kCandidates[0].y * h};
}

}  // namespace platform
