#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_ui.h"
#include "game/screens/jp_choice.h"
#include "game/screens/ui_burst.h"

class IItem;

// The lucky wheel ("LuckySpinPopup", after every fifth won level): eight
// sectors, one spin per opening. The press draws a sector by weight, the
// wheel turns five whole turns plus the sector's angle in 4 s on a
// smoother-step curve (SPIN greyed meanwhile), and the angle it rests at
// decides the reward: a fixed amount of currency (plus the level's own) or,
// on sector 1, the skin shown there. The prize is paid as the wheel stops
// and shown over it (the amount or the skin, a burst and a jingle); it stays
// at least kPrizeAtLeastSeconds, then a tap on it, or kPrizeLongestSeconds
// in all, starts the next level.
//
// Sector k sits at +45k degrees on the wheel, so a wheel at rest at -45k
// shows sector k under the pointer at the top.
class LuckySpinPopup : public ZKSDK::UI::PopupUI<LuckySpinPopup> {
 public:
  static constexpr int kSectors = 8;
  // The currency each sector pays (sector 1's is the fallback when no skin
  // is on offer).
  static constexpr std::array<std::int32_t, kSectors> kSectorCoins{500, 3500, 3500, 3000, 2500, 2000, 1500, 1000};
  // The sectors' weights in the draw: sector k comes up kSectorWeights[k]
  // times in their sum.
  static constexpr std::array<std::int32_t, kSectors> kSectorWeights{100, 200, 200, 300, 400, 500, 500, 500};
  // The sector that gives the skin on offer.
  static constexpr int kSkinSector = 1;
  static constexpr float kSpinSeconds = 4.0f;
  static constexpr double kPrizeAtLeastSeconds = 1.5;
  static constexpr double kPrizeLongestSeconds = 3.0;

  engine::Ref<engine::Transform> wheel;
  engine::Ref<engine::Button> btnTurn;
  engine::Ref<engine::Image> iconSkin;
  engine::Ref<engine::SceneObject> textSkin;
  float _currentLerpRotationTime = 0.0f;
  float _finalAngle = 0.0f;
  float _startAngle = 0.0f;
  std::array<float, kSectors> _sectorAngles{0, 45, 90, 135, 180, 225, 270, 315};
  bool _isStarted = false;
  bool oneTime = false;
  IItem* unlockSkin = nullptr;  // catalogue entries, owned by the catalogue
  JPChoice jPChoice;
  std::array<std::int32_t, kSectors> pools{kSectorWeights};
  IItem* _item = nullptr;
  // The prize, over the wheel: the whole of it takes the tap that goes on.
  engine::Ref<engine::SceneObject> prizePanel;
  engine::Ref<engine::Button> btnPrize;
  engine::Ref<engine::Image> imgPrize;
  engine::Ref<engine::Text> textPrize;
  // "Tap to continue", shown once a tap may go on.
  engine::Ref<engine::SceneObject> prizeHint;
  engine::Ref<UiBurst> prizeBurst;
  std::string sprCoin;

  void SetUpSkin();
  // Ignored once a spin has been made.
  void TurnWheel();
  // Pays the sector whose rest angle equals `angle`; nothing for any other.
  void GiveAwardByAngle(float angle);
  void RewardCoin(std::int32_t coin);
  void RewardItem();
  // Moves on, once the prize has been shown long enough.
  void OnPrizeClicked();
  engine::Sequence IEWaitReward();
  // The prize is on screen (paid, not yet gone on from).
  bool showingPrize() const { return _rewarded && !_leaving; }
  // The wheel is spun, not dismissed: the back key leaves it open.
  void OnBackKey() override {}

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // Shows what was won: `sprite` and the caption of id `captionId` (given
  // `value` for its "{0}") on the panel.
  void ShowPrize(const std::string& sprite, const char* captionId, long long value = 0);

  bool _rewarded = false;
  bool _prizeAnswers = false;
  bool _prizeTapped = false;
  bool _leaving = false;
};
