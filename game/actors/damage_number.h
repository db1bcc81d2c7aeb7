#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/text.h"

// The short "−N" that rises from a struck character and fades, so a hit
// reads at a glance on a small screen. `label` is a text on a world-space
// canvas over the character, turned to the camera; the layout leaves its
// object hidden, and it is shown for the rise only. The character's health
// bar calls Show with the health steps a hit took.
class DamageNumber : public engine::ScriptComponent {
 public:
  engine::Ref<engine::Text> label;
  // Game seconds of the rise, and how far it climbs (in the label's parent's
  // units).
  float seconds = 0.8f;
  float rise = 120.0f;

  // A hit during a rise starts it again with the new amount. Amounts of 0 or
  // less show nothing.
  void Show(int amount);
  bool showing() const { return _elapsed >= 0.0f; }

 protected:
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void Hide();

  float _elapsed = -1.0f;  // below 0 while nothing rises
  float _restY = 0.0f;
  bool _hasRest = false;
};
