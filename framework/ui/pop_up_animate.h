#pragma once

#include <cstdint>

namespace ZKSDK::UI {

// How a popup's window enters when it opens and leaves when it closes.
enum class PopUpAnimate : std::int32_t {
  NONE = 0,
  SLIDEDOWN = 1,    // in from above, out upward
  SLIDERIGHT = 2,   // in from the left, out to the left
  SLIDELEFT = 3,    // in from the right, out to the right
  SCALEUP = 4,      // grows from zero, shrinks to zero
  SCALEDOWN = 5,    // shrinks from ten times, grows to ten times
  SCALEROTATE = 6,  // no animation
  FADEIN = 7,       // the black fade layer clears on show and darkens on hide
  AUTO_CLOSE = 8,   // no animation; closes by itself after autoCloseTime
  FADE_SLIDE = 9,   // no animation
};

}  // namespace ZKSDK::UI
