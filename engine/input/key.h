#pragma once

#include <cstdint>

namespace engine {

// The keys the game and its desktop controls read. Letters and digits are
// contiguous, so Key::A + n is the n-th letter (KeyFromLetter does it checked).
// New keys go at the end, so the numbers of the others stay as they were.
enum class Key : std::uint8_t {
  Left,
  Right,
  Up,
  Down,
  Space,
  Enter,
  Escape,
  Backspace,
  Tab,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Shift,  // either shift key: Shift+Tab moves the focus back
  Pause,  // a gamepad's Start (and the keyboard's Pause): pauses a level
  Count   // not a key: the number of keys
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The key of a letter 'a'..'z' or 'A'..'Z', or Key::Count for anything else.
constexpr Key KeyFromLetter(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
  return Key::Count;
}

}  // namespace engine
