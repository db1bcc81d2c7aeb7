#pragma once

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_ui.h"

class PlayerModelling;

// The popup of a lost level ("GameLosePopup", opened by the level manager on
// game over). It hides the fight, poses the figure sad and losing, and once
// an interstitial has been dealt with answers Retry (the same level again)
// or No thanks (back home). Only the first of those presses counts.
class GameLosePopup : public ZKSDK::UI::PopupUI<GameLosePopup> {
 public:
  engine::Ref<engine::Button> btnRetry;
  engine::Ref<engine::Button> btnNoThank;
  engine::Ref<PlayerModelling> playerModelling;
  bool isReady = false;
  // The 3D stage the figure stands on, with the camera that shows it; it
  // goes with the popup.
  engine::Ref<engine::SceneObject> figureStage;

  void WillShowContent() override;
  void SetUpAnim();
  void DidShowContent() override;
  void OnButtonRetryClicked();
  void OnButtonNoThankClicked();
  // Retry or home is the player's choice: the back key leaves the popup open.
  void OnBackKey() override {}

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  bool _isClicked = false;
};
