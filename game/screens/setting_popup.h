#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_ui.h"
#include "game/screens/sound_vibration_toggles.h"

// The home screen's settings popup ("SettingPopup"): sound and vibration,
// each flipped and stored at once and shown by its button's sprite
// (SoundVibrationToggles: btnMusic, btnVibrate and their sprites). The top
// bar hid the home figure when it opened the popup; closing shows it again.
// A row switches the calmer mode (no camera shake, a soft tint for a hit,
// slower coin bursts), stored at once; its caption says whether it is on.
// Three rows open the game's links: the privacy policy, a mail to support
// and the store page, to rate the game. The language row names the language
// in use (in that language) and opens the list of languages
// ("LanguageSelection").
class SettingPopup : public ZKSDK::UI::PopupUI<SettingPopup>, public SoundVibrationToggles {
 public:
  engine::Ref<engine::Button> btnClose;
  // The links (the settings file's "links"), each opened with the system's
  // URL opener after a click; the popup stays open.
  engine::Ref<engine::Button> btnPolicy;
  engine::Ref<engine::Button> btnSupport;
  engine::Ref<engine::Button> btnRateUs;
  engine::Ref<engine::Button> btnCalmer;
  engine::Ref<engine::Text> txtCalmer;
  engine::Ref<engine::Button> btnLanguage;
  engine::Ref<engine::Text> textLanguage;

  void OnButtonLanguageClicked();
  // Writes the language in use on the language row.
  void ShowLanguage();

  // Sound on or off, without a click (the click would play, or not, in the
  // setting being left); the music fades in or out over about a second.
  void OnButtonMusicClicked();
  void OnButtonVibrateClicked();
  // The privacy policy, a mail to support, the store page.
  void OnButtonPolicyClicked();
  void OnButtonSupportClicked();
  void OnButtonRateUsClicked();
  // The calmer mode on or off.
  void OnButtonCalmerClicked();

  // The base close, then the home figure is shown again.
  void Close() override;
  // Hides the top bar's buttons.
  void WillShowContent() override;
  // Finishes the close, then shows the top bar's settings button.
  void OnAnimationCloseFinish() override;

 protected:
  // Wires the buttons and shows both settings on their sprites.
  void OnCreated() override;

 private:
  void ShowCalmer() const;
};
