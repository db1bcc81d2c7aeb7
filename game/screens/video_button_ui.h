#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/button.h"

// Covers a video-offer button while no rewarded video can be shown, so the
// player cannot ask for one that is not there. Put it on the video button's
// object, with `btnDisable` a button laid over `btnVideo` (a child of it, or a
// later sibling, so that it is drawn on top and takes the touch):
//
//   auto& cover = videoButton.sceneObject().AddComponent<VideoButtonUI>();
//   cover.btnVideo = &videoButton;
//   cover.btnDisable = &coverButton;
//
// Admins never see the cover. The check runs when the component is enabled and
// then about once a second.
class VideoButtonUI : public engine::ScriptComponent {
 public:
  // Counts down by the fixed physics step every frame; the check runs, and the
  // timer starts again from 1, when it reaches 0.
  float checkingAdTimer = 1.0f;
  engine::Ref<engine::Button> btnVideo;
  engine::Ref<engine::Button> btnDisable;

  // Shows the cover exactly when the player is not an admin and no rewarded
  // video is available.
  void CheckRewardAdAvalibale();
  // The cover's handler: it only swallows the tap.
  void OnButtonDisableClicked();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
};
