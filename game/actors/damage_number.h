#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script_component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

// The short "−N" that rises from a struck character and fades, so a hit
// reads at a glance on a small screen. It lives on a world-space canvas over
// the character, turned to the camera, and is drawn in segments, like a
// display's digits: plain bars, each an image of its own. (A text would be
// rendered into a texture again for every size the perspective gives it, in
// the middle of the fight.) The layout leaves `number` hidden; it is shown
// for the rise only. The character's health bar calls Show with the health
// steps a hit took.
class DamageNumber : public engine::ScriptComponent {
 public:
  // One glyph: its seven segments in the order top, top right, bottom right,
  // bottom, bottom left, top left, middle.
  struct Glyph {
    engine::Ref<engine::RectTransform> place;
    std::array<engine::Ref<engine::SceneObject>, 7> segments;
  };

  // What rises and fades; its glyphs are the minus sign, the tens and the
  // units, `advance` apart.
  engine::Ref<engine::RectTransform> number;
  std::array<Glyph, 3> glyphs;
  float advance = 64.0f;
  // How far a 1's bars sit right of its glyph's centre: the room a 1 gives
  // up on either side.
  float narrowOne = 0.0f;
  // Every image of the number, faded together.
  std::vector<engine::Ref<engine::Image>> inks;
  // Game seconds of the rise, and how far it climbs (in the canvas's units).
  float seconds = 0.8f;
  float rise = 120.0f;

  // A hit during a rise starts it again with the new amount. Amounts of 0 or
  // less show nothing; above 99 the number shows 99.
  void Show(int amount);
  bool showing() const { return _elapsed >= 0.0f; }
  // The amount on show, or 0.
  int shown() const { return showing() ? _amount : 0; }

  // The segments lit for a digit (0 to 9), bit k for segment k; the minus
  // sign lights the middle one.
  static int SegmentsOf(int digit);
  static constexpr int kMinusSegments = 1 << 6;

 protected:
  void OnFrame() override;
  void OnDisabled() override;

 private:
  // Lights `glyph` with `segments` and centres it at `x`.
  void Light(Glyph& glyph, int segments, float x);
  void Hide();

  float _elapsed = -1.0f;  // below 0 while nothing rises
  int _amount = 0;
};
