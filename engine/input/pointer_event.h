#pragma once

#include "engine/math/vec2.h"

namespace engine {

// One pointer (finger or mouse button) event as Input latched it, in screen
// pixels with the origin at the bottom-left corner and y up.
//
// A cancelled pointer is lifted without meaning it (the device that held it
// went away): what it pressed lets go, but nothing is clicked and it is no
// primary release, so no throw follows.
struct PointerEvent {
  enum class Kind { Pressed, Moved, Released, Cancelled };

  Kind kind = Kind::Pressed;
  int pointerId = 0;
  Vec2 position;
};

// What Input knows about one pointer during a frame. A pointer released this
// frame is still listed (down false, releasedThisFrame true) until the next
// frame, so its release can be read like a press.
struct PointerState {
  int id = 0;
  Vec2 position;       // latest position
  Vec2 pressPosition;  // where the latest press began
  bool down = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  bool cancelled = false;  // the latest release was a cancel
};

}  // namespace engine
