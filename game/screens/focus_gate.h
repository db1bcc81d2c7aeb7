#pragma once

#include "engine/scene/script_component.h"

// Decides, every frame, whether the keys drive the navigation focus or the
// level: while a level is being played (a level's scene with no popup open
// and nothing over the screens) the focus is suspended, so the arrow keys
// hold the joystick and a gamepad's A is the touch that throws; on the home
// screen, under any popup and over an ad the keys move the focus among the
// buttons and Enter (A) presses the focused one.
//
// One sits on each screen scene's popup canvas, beside the back key.
class FocusGate : public engine::ScriptComponent {
 public:
  // Whether a level is being played now.
  bool LevelInPlay() const;

 protected:
  void OnFrame() override;
  // Away with its scene: the next one starts with the focus free.
  void OnDisabled() override;
};
