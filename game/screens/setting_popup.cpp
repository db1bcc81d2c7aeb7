#include "game/screens/setting_popup.h"

#include "framework/audio/music_player.h"
#include "game/data/data_manager.h"
#include "game/screens/home_panel.h"
#include "game/screens/screen_buttons.h"
#include "game/screens/top_ui.h"
#include "game/services/sound_manager.h"

namespace {

constexpr float kMusicFadeSeconds = 1.0f;

}  // namespace

void SettingPopup::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  WireButton(btnClose, *this, &SettingPopup::Close);
  WireButton(btnMusic, *this, &SettingPopup::OnButtonMusicClicked);
  WireButton(btnVibrate, *this, &SettingPopup::OnButtonVibrateClicked);
  ShowMusicSprite();
  ShowVibrateSprite();
}

void SettingPopup::WillShowContent() {
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, false);
}

void SettingPopup::Close() {
  PopupUI::Close();
  if (HomePanel::Exists()) HomePanel::Instance().SetOnModel();
}

void SettingPopup::OnAnimationCloseFinish() {
  // The base step may destroy the popup, but only at the end of the frame.
  PopupUI::OnAnimationCloseFinish();
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(true, false);
}

void SettingPopup::OnButtonMusicClicked() {
  GlobalData& settings = DataManager::Global();
  const bool on = !settings.IsSoundOn();
  settings.SetIsSoundOn(on);
  ShowMusicSprite();
  if (on) {
    MusicPlayer::Instance().SmoothPlay(kMusicFadeSeconds);
  } else {
    MusicPlayer::Instance().SmoothPause(kMusicFadeSeconds, true);
  }
}

void SettingPopup::OnButtonVibrateClicked() {
  SoundManager::Instance().PlayGameButton();
  GlobalData& settings = DataManager::Global();
  settings.SetIsVibrate(!settings.IsVibrate());
  ShowVibrateSprite();
}

void SettingPopup::ShowMusicSprite() {
  SetButtonSprite(btnMusic, DataManager::Global().IsSoundOn() ? sprMusicOn : sprMusicOff);
}

void SettingPopup::ShowVibrateSprite() {
  SetButtonSprite(btnVibrate, DataManager::Global().IsVibrate() ? sprVibrateOn : sprVibrateOff);
}
