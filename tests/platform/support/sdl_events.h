#pragma once

#include <SDL.h>

// SDL events as the window's event queue hands them to the input adapter, for
// tests that feed it (platform::SdlInput) without a window.
namespace platform_testing {

// The left button pressed or released, or the mouse moved, at window
// coordinates (x, y) (y down from the window's top).
inline SDL_Event MouseEvent(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// A key going down (a repeat while it is held, with `repeat`) or up.
inline SDL_Event KeyEvent(SDL_Keycode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Text the keyboard layout made of the keys.
inline SDL_Event TextEvent(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  return e;
}

// A gamepad's button going down or up; `pad` is its instance id.
inline SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// A gamepad's axis at `value` (-32768 to 32767; a stick's y runs down).
inline SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

// A gamepad unplugged (its instance id) or plugged in (its device index).
inline SDL_Event PadDevice(Uint32 type, Sint32 which) {
  SDL_Event e{};
  e.type = type;
  e.cdevice.which = which;
  return e;
}

}  // namespace platform_testing
