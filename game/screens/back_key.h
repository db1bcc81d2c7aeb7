#pragma once

#include "engine/scene/script_component.h"

// The back key: a phone's back button, for which the desktop's Escape stands
// in. Each press (holding the key down is one press) goes to what is in front:
//
// - nothing while the loading screen, an ad or the overlay that waits for one
//   covers the screens;
// - else the topmost open popup answers it (ZKSDK::UI::PopupBase::OnBackKey):
//   as its close or resume button would, or not at all when it waits for a
//   choice; a popup already on its way out is passed over, so two quick
//   presses close two popups, one each;
// - else the home screen asks whether to quit (the framework's "ExitPopUp":
//   yes quits, no closes it), and a level pauses as its pause button would,
//   while that button is there to press.
//
// Beside it, the pause key (a gamepad's Start): under the same cover nothing;
// a level with no popup open pauses as its pause button would, and the pause
// popup on top resumes; anything else ignores it.
//
// One sits on each screen scene's popup canvas.
class BackKey : public engine::ScriptComponent {
 public:
  // What one press of the back key does now.
  void Back();
  // What one press of the pause key does now.
  void Pause();

 protected:
  void OnFrame() override;

 private:
  // The level's pause button, as a tap would press it, while it is there.
  void PressPause();
};
