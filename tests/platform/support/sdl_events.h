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

}  // namespace platform_testing
