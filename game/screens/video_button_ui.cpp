#include "game/screens/video_button_ui.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/screen_helpers.h"
#include "game/data/data_manager.h"
#include "game/services/sound_manager.h"

void VideoButtonUI::OnCreated() { WireButton(btnDisable, *this, &VideoButtonUI::OnButtonDisableClicked, "cover"); }

// The countdown is not reset here, so the next timed check can follow sooner than a full round.
void VideoButtonUI::OnEnabled() { CheckRewardAdAvalibale(); }

void VideoButtonUI::OnFrame() {
  // Paced by the physics step, not the frame time: the check comes every
  // 50 frames whatever the frame rate, and still comes at time scale 0.
  checkingAdTimer -= runtime().clock().fixedDeltaTime();
  // At 60 frames a second, 50 frames take about 0.83 s; at 30, about 1.67 s.
  if (checkingAdTimer <= 0.0f) {
    checkingAdTimer = 1.0f;
    CheckRewardAdAvalibale();
  }
}

void VideoButtonUI::CheckRewardAdAvalibale() {
  if (!btnDisable) return;
  SetShown(btnDisable, !DataManager::Global().IsAdmin() && !AdsManager::Instance().IsRewardedVideoAvailable());
}

void VideoButtonUI::OnButtonDisableClicked() { SoundManager::Instance().PlayGameButton(); }
