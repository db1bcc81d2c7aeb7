#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_ui.h"
#include "game/config/win_reward.h"
#include "game/screens/ui_burst.h"
#include "game/services/event_params.h"

class IItem;
class PlayerModelling;

// The popup of a won level ("GameWinPopup", opened by the HUD). It hides the
// fight, poses the player's figure in victory, shows the plain and the
// multiplied reward, advances the stored unlock progress (granting the next
// locked skin or pet at exactly 100 %), slides its buttons in and answers
// them only after an interstitial has been dealt with. Next pays the plain
// reward, the claim video the multiplied one; either then leads to the lucky
// spin (after every fifth won level) or straight into the next level. The
// unlock video grants the item at once and keeps the popup open.
//
// Presses: each reward is taken at most once per popup, and once one has
// been taken the other is refused, so a quick second tap never pays twice or
// leaves the level twice.
//
// The reward shown is the one the win stored as owed (OwedLevelReward); each
// payment (the unlock step, the coins) clears its part of it in the same
// write, so a kill at any moment pays it exactly once.
class GameWinPopup : public ZKSDK::UI::PopupUI<GameWinPopup> {
 public:
  engine::Ref<PlayerModelling> playerModelling;
  engine::Ref<engine::SceneObject> contentReward;
  engine::Ref<engine::Image> img_reward;
  engine::Ref<engine::Image> img_progress_reward;
  engine::Ref<engine::Button> btnUnlockReward;
  IItem* _itemUnlock = nullptr;  // a catalogue entry, owned by the catalogue
  engine::Ref<engine::Button> btnClaimByVideo;
  engine::Ref<engine::Image> imgCurrencyVideo;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Image> imgCurrencyNormal;
  engine::Ref<engine::Text> textValueMutipliCurrcency;
  engine::Ref<engine::Text> textCurrency;
  EventParams eventParams;
  bool isReady = false;
  bool _isClicked = false;
  bool _isClickedReward = false;
  // The 3D stage the figure stands on, with the camera that shows it; it
  // goes with the popup.
  engine::Ref<engine::SceneObject> figureStage;
  // Thrown as the popup has opened, with the jingle.
  engine::Ref<UiBurst> confetti;
  engine::Ref<UiBurst> coinBurst;

  void WillShowContent() override;
  void DidShowContent() override;
  void SetupUI();
  void SetUpAnim();
  void ShowProgress();
  void PlayUIAnim() { ShowProgress(); }
  void OnNextButtonClicked();
  void OnClaimByVideoButtonClicked();
  void OnClaimCompleted();
  void OnUnlockRewardButtonClicked();
  void OnUnlockCompleted();
  // Closes the popup, then the lucky spin or the next level.
  void SetOpenLuckySpinPopup();
  // The level goes on from a choice (Next or the video): the back key
  // leaves the popup open.
  void OnBackKey() override {}

  // The amounts the labels show and the buttons pay, fixed when the popup
  // starts to open.
  const WinReward& reward() const { return _reward; }

  engine::Sequence IEWaitAddCurrency();
  engine::Sequence IEWaitClaim();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  // Slides a hidden button back up to where the layout put it, then `then`.
  void SlideIn(engine::Button& button, float seconds, std::function<void()> then);
  void AskInterstitial();
  // Adds a reward to the balance and clears what the level owed.
  void Pay(std::int32_t amount);
  // Runs `step` if this popup still exists.
  std::function<void()> Later(void (GameWinPopup::*step)());

  WinReward _reward;
  bool _rewardTaken = false;
  bool _leaving = false;
};
