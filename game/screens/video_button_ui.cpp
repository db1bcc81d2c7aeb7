/*
 * Shows or hides the cover button according to the admin flag and the ad manager's answer, once on
 * enabling and then on a countdown run by OnFrame. Without a cover button the checks return early.
 */
#include "game/screens/video_button_ui.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "framework/ads/ads_manager.h"
#include "game/data/data_manager.h"
#include "game/services/sound_manager.h"

void VideoButtonUI::OnCreated() {
  engine::Button* cover = btnDisable.get();
  if (!cover) {
    engine::log::Warning(engine::Str("VideoButtonUI on ", sceneObject().name(), ": no cover button"));
    return;
  }
  cover->onClick.AddListener([self = engine::Ref<VideoButtonUI>(this)] {
    if (VideoButtonUI* v = self.get()) v->OnButtonDisableClicked();
  });
}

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
  engine::Button* cover = btnDisable.get();
  if (!cover) return;
  // The admin test comes first, so for an admin the ad manager is not asked.
  const bool covered = !DataManager::Global().IsAdmin() && !AdsManager::Instance().IsRewardedVideoAvailable();
  cover->sceneObject().SetActive(covered);
}

void VideoButtonUI::OnButtonDisableClicked() { SoundManager::Instance().PlayGameButton(); }
