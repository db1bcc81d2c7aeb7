#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_ui.h"
#include "game/screens/sound_vibration_toggles.h"

// The game scene's pause popup ("PausePopup"), opened by the top bar's pause
// button once it has paused the level. Closing it resumes the level; retry and
// home leave through an interstitial and a scene change, which takes the popup
// away with its scene. The sound and vibration buttons flip their settings at
// once and show them by their sprites (SoundVibrationToggles: btnMusic,
// btnVibrate and their sprites).
class PausePopup : public ZKSDK::UI::PopupUI<PausePopup>, public SoundVibrationToggles {
 public:
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Button> btnRetry;

  // The level again, after the interstitial "iad_pause_retry".
  void OnButtonRetryClicked();
  // The home screen, after the same interstitial.
  void OnButtonHomeClicked();
  // Sound on or off; the music fades in or out over about a second.
  void OnButtonMusicClicked();
  void OnButtonVibrateClicked();

  // Hides the top bar's buttons and fills the level caption and both sprites.
  void WillShowContent() override;
  // Shows the pause button again and resumes the level, then finishes the close.
  void OnAnimationCloseFinish() override;

 protected:
  void OnCreated() override;

 private:
  // Time runs again (the loading sequence counts physics steps), then the
  // interstitial; the scene change `leave` follows when it closes, or at once
  // when none can be shown. Any other answer leaves the popup open.
  void LeaveThroughInterstitial(void (*leave)());
};
