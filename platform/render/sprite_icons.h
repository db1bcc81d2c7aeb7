#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/fill_clip.h"

namespace platform {

// The renderer's built-in sprite set: simple flat icons drawn from triangles
// in the image's unit square, in their own colours (which the image's colour
// then tints, as it tints a sprite's pixels).
//
// A sprite name is read as words (split at anything but letters and where a
// lower-case letter meets an upper-case one: "btnPause_2" is "btn", "Pause"),
// and picks the icon of the first keyword in this list that is one of its
// words, in any case, or that word's plural:
//   pause                      -> two bars
//   play, next, arrow          -> a triangle pointing right
//   close, cross, exit         -> an X
//   setting, gear, cog         -> a gear
//   coin, currency, gold       -> a gold coin
//   heart, heal, life          -> a red heart
//   bomb                       -> a bomb with a lit fuse
//   ice, snow, frost           -> a pale blue crystal
//   fire, flame                -> a flame
//   star                       -> a yellow star
//   lock                       -> a padlock
//   video, ads, reward         -> a video badge
//   check, tick                -> a green tick
//   wheel, spin                -> a wheel of coloured sectors
//   home, house                -> a house
//   muted                      -> a struck-through speaker on a grey disc
//   sound, music, speaker      -> a sounding speaker on a green disc
//   silent                     -> a struck-through phone on a grey disc
//   vibrate, vibration         -> a buzzing phone on a green disc
//   joystick, ring             -> a pale disc with a ring around it
//   knob, handle, circle, dot, round -> a white disc
//   panel, button, frame, rounded, bg, background, popup, box
//                              -> a white rounded rectangle
//   logo                       -> the title plate, for a picture three times
//                                 wider than tall
// A name with none of them is unknown: the image draws as its plain colour
// quad.
class SpriteIcons {
 public:
  SpriteIcons();

  // The icon's triangles, or an empty span when the name picks none.
  std::span<const UnitTriangle> Find(std::string_view spriteName) const;
  // The whole unit square in white: the shape of a plain image.
  std::span<const UnitTriangle> PlainQuad() const { return quad_; }

 private:
  enum class Icon {
    Pause,
    Play,
    Close,
    Gear,
    Coin,
    Heart,
    Bomb,
    Ice,
    Fire,
    Star,
    Lock,
    Video,
    Check,
    Wheel,
    Home,
    SoundOn,
    SoundOff,
    VibrateOn,
    VibrateOff,
    Ring,
    Disc,
    Panel,
    Shirt,
    Logo,
    Count
  };
  std::array<std::vector<UnitTriangle>, static_cast<std::size_t>(Icon::Count)> icons_;
  std::array<UnitTriangle, 2> quad_;
};

}  // namespace platform
