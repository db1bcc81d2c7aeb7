/*
 * Connects the pause menu's buttons to resuming, retrying or going home. Closing resumes the level
 * once the closing animation has finished, while retry and home share one path that restores the
 * time scale, asks for an interstitial and changes scene from its callbacks.
 */
#include "game/screens/pause_popup.h"
#include "game/data/text_ids.h"

#include <string>

#include "engine/runtime/runtime.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/screen_helpers.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/data/user_data_constants.h"
#include "game/screens/scene_changes.h"
#include "game/screens/top_ui.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

namespace {

constexpr const char* kPlacement = "iad_pause_retry";

void PlayClick() { SoundManager::Instance().PlayGameButton(); }

}  // namespace

void PausePopup::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  // The base close: closing is what resumes the level.
  WireButton(btnClose, *this, &PausePopup::Close, "resume");
  WireButton(btnHome, *this, &PausePopup::OnButtonHomeClicked, "home");
  WireButton(btnRetry, *this, &PausePopup::OnButtonRetryClicked, "retry");
  WireToggles(*this);
}

void PausePopup::WillShowContent() {
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, false);
  if (engine::Text* text = txtLevel.get()) {
    text->SetTextId(text_id::kLevel, {ShownLevel(DataManager::User().CurrentLevel())});
  }
  ShowToggles();
}

// The level resumes here rather than at the tap, so it stays paused while the popup is still
// animating away.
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
  // Must come before the scene change: the loading panel waits for physics steps, which do not run
  // at time scale 0.
  runtime().clock().SetTimeScale(1.0f);
  // Neither callback touches the popup: the scene change may come after it
  // has gone, and the loading panel outlives every scene.
  AdsManager::Instance().ShowInterstitialAd(
      leave,
      [leave](ZKSDK::Advertising::ShowAdsResult result) {
        // With no ad to show, the player still leaves at once. Other results do nothing here, as
        // leave is also handed over as the first callback.
        if (result == ZKSDK::Advertising::ShowAdsResult::AdsNotAvailable) leave();
      },
      kPlacement, DataManager::User().CurrentLevel(), false);
}

// Both toggles click here.
void PausePopup::OnButtonMusicClicked() {
  PlayClick();
  ToggleSound();
}

void PausePopup::OnButtonVibrateClicked() {
  PlayClick();
  ToggleVibration();
}
