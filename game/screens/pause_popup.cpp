#include "game/screens/pause_popup.h"

#include <string>

#include "engine/runtime/runtime.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/music_player.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/data/user_data_constants.h"
#include "game/screens/scene_changes.h"
#include "game/screens/screen_buttons.h"
#include "game/screens/top_ui.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

namespace {

constexpr const char* kPlacement = "iad_pause_retry";
constexpr float kMusicFadeSeconds = 1.0f;

void PlayClick() { SoundManager::Instance().PlayGameButton(); }

}  // namespace

void PausePopup::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  if (engine::Button* close = btnClose.get()) {
    close->onClick.AddListener([self = engine::Ref<PausePopup>(this)] {
      if (PausePopup* popup = self.get()) popup->Close();
    });
  }
  WireButton(btnHome, *this, &PausePopup::OnButtonHomeClicked);
  WireButton(btnRetry, *this, &PausePopup::OnButtonRetryClicked);
  WireButton(btnMusic, *this, &PausePopup::OnButtonMusicClicked);
  WireButton(btnVibrate, *this, &PausePopup::OnButtonVibrateClicked);
}

void PausePopup::WillShowContent() {
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, false);
  if (engine::Text* text = txtLevel.get()) {
    text->SetText(USER_DATA::Level + std::to_string(ShownLevel(DataManager::User().CurrentLevel())));
  }
  ShowMusicSprite();
  ShowVibrateSprite();
}

void PausePopup::OnAnimationCloseFinish() {
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, true);
  if (OnGameManager::Exists()) OnGameManager::Instance().GameResume();
  PopupUI::OnAnimationCloseFinish();
}

void PausePopup::OnButtonRetryClicked() {
  PlayClick();
  LeaveThroughInterstitial(scene_changes::GotoGame);
}

void PausePopup::OnButtonHomeClicked() {
  PlayClick();
  LeaveThroughInterstitial(scene_changes::GotoHome);
}

void PausePopup::LeaveThroughInterstitial(void (*leave)()) {
  runtime().clock().SetTimeScale(1.0f);
  // Neither callback touches the popup: the scene change may come after it
  // has gone, and the loading panel outlives every scene.
  AdsManager::Instance().ShowInterstitialAd(
      leave,
      [leave](ZKSDK::Advertising::ShowAdsResult result) {
        if (result == ZKSDK::Advertising::ShowAdsResult::AdsNotAvailable) leave();
      },
      kPlacement, DataManager::User().CurrentLevel(), false);
}

void PausePopup::OnButtonMusicClicked() {
  PlayClick();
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

void PausePopup::OnButtonVibrateClicked() {
  PlayClick();
  GlobalData& settings = DataManager::Global();
  settings.SetIsVibrate(!settings.IsVibrate());
  ShowVibrateSprite();
}

void PausePopup::ShowMusicSprite() {
  SetButtonSprite(btnMusic, DataManager::Global().IsSoundOn() ? sprMusicOn : sprMusicOff);
}

void PausePopup::ShowVibrateSprite() {
  SetButtonSprite(btnVibrate, DataManager::Global().IsVibrate() ? sprVibrateOn : sprVibrateOff);
}
