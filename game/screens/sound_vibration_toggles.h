#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/ui/screen_helpers.h"

// The sound and vibration buttons the pause and the settings popups both
// carry: each flips its stored setting at once and shows it by its button's
// sprite. A popup derives from it, so the buttons and sprites are the popup's
// own fields, and keeps its handlers (they differ in what clicks):
//
//   class PausePopup : public PopupUI<PausePopup>, public SoundVibrationToggles { ... };
//   WireToggles(*this);                                    // in the creation step
//   void PausePopup::OnButtonMusicClicked() { PlayClick(); ToggleSound(); }
class SoundVibrationToggles {
 public:
  engine::Ref<engine::Button> btnMusic;
  // Sprite names for the music button with sound on and off.
  std::string sprMusicOn;
  std::string sprMusicOff;
  engine::Ref<engine::Button> btnVibrate;
  std::string sprVibrateOn;
  std::string sprVibrateOff;

 protected:
  // Both buttons to the popup's OnButtonMusicClicked and OnButtonVibrateClicked.
  template <class Popup>
  void WireToggles(Popup& popup) {
    WireButton(btnMusic, popup, &Popup::OnButtonMusicClicked, "sound");
    WireButton(btnVibrate, popup, &Popup::OnButtonVibrateClicked, "vibration");
  }
  // Both sprites from the stored settings.
  void ShowToggles() const;
  // Sound on or off, stored; the sprite follows and the music fades in or out
  // over about a second.
  void ToggleSound();
  // Vibration on or off, stored; the sprite follows.
  void ToggleVibration();

 private:
  void ShowMusicSprite() const;
  void ShowVibrateSprite() const;
};
