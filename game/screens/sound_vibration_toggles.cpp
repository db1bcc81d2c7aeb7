/*
 * Flips the stored sound and vibration settings, then redraws the button concerned from the store,
 * so the sprite follows what was saved.
 */
#include "game/screens/sound_vibration_toggles.h"

#include "framework/audio/music_player.h"
#include "game/data/data_manager.h"

namespace {

constexpr float kMusicFadeSeconds = 1.0f;

}  // namespace

void SoundVibrationToggles::ShowToggles() const {
  ShowMusicSprite();
  ShowVibrateSprite();
}

void SoundVibrationToggles::ToggleSound() {
  GlobalData& settings = DataManager::Global();
  const bool on = !settings.IsSoundOn();
  settings.SetIsSoundOn(on);
  // Has to come after the store step: ShowMusicSprite reads the setting back and does not know
  // `on`.
  ShowMusicSprite();
  // `on` is the new state: starting from sound off it is true, and the music fades in.
  if (on) {
    MusicPlayer::Instance().SmoothPlay(kMusicFadeSeconds);
  } else {
    MusicPlayer::Instance().SmoothPause(kMusicFadeSeconds, true);
  }
}

void SoundVibrationToggles::ToggleVibration() {
  GlobalData& settings = DataManager::Global();
  settings.SetIsVibrate(!settings.IsVibrate());
  ShowVibrateSprite();
}

void SoundVibrationToggles::ShowMusicSprite() const {
  SetButtonSprite(btnMusic, DataManager::Global().IsSoundOn() ? sprMusicOn : sprMusicOff);
}

void SoundVibrationToggles::ShowVibrateSprite() const {
  SetButtonSprite(btnVibrate, DataManager::Global().IsVibrate() ? sprVibrateOn : sprVibrateOff);
}
