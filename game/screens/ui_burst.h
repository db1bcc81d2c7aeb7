#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/image.h"

// A burst of small UI pieces (confetti, coins) thrown out of the middle of
// the object they hang on: they fly out, slow down, drop a little, spin and
// fade, then hide. The layout makes the pieces (images, children of this
// object, hidden); Play throws them all at once, again from the middle if a
// burst is already flying.
//
//   burst.pieces = {...};   // the layout's images
//   burst.Play();
//
// It runs on unscaled time, like the popups it decorates. Directions and
// speeds are spread by each piece's index, not drawn, so a burst takes
// nothing from the game's random rolls.
class UiBurst : public engine::ScriptComponent {
 public:
  std::vector<engine::Ref<engine::Image>> pieces;
  float seconds = 1.4f;
  // Canvas units the farthest piece flies out, how far every piece is
  // thrown up on top of that, and how far gravity pulls it down over the run.
  float reach = 460.0f;
  float lift = 220.0f;
  float fall = 620.0f;

  void Play();
  bool playing() const { return _elapsed >= 0.0f; }

 protected:
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void Place(float t);
  void Hide();

  float _elapsed = -1.0f;  // below 0 while no burst flies
};
