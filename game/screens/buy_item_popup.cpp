#include "game/screens/buy_item_popup.h"

#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/screen_helpers.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/screens/top_ui.h"
#include "game/services/analytic_helper.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

namespace {

// Both paid starts share one placement and one event family.
constexpr const char* kPlacement = "rad_gw_collect";
constexpr const char* kEventRequest = "rad_gw_collect_request";
constexpr const char* kEventComplete = "rad_gw_collect_complete";
constexpr const char* kEventFail = "rad_gw_collect_fail";

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.get()) t->SetText(std::move(value));
}

void PlayClick() { SoundManager::Instance().PlayGameButton(); }

}  // namespace

void BuyItemPopup::OnFirstFrame() {
  UserData& user = DataManager::User();
  SetText(txtCurrency, std::to_string(user.Currency()));
  SetText(txtLevel, engine::Str("Level ", ShownLevel(user.CurrentLevel())));
  SetText(txtprice, std::to_string(priceItem));
  WireButton(btnNormalBomb, *this, &BuyItemPopup::OnNormalBombButtonClicked, "normal bomb");
  WireButton(btnSlotBomb, *this, &BuyItemPopup::OnSlotBombButtonClicked, "slot bomb");
  WireButton(btnSpecialBomb, *this, &BuyItemPopup::OnSpecialBombButtonClicked, "special bomb");
  SetUpLevelBar();
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, false);
}

void BuyItemPopup::SetUpLevelBar() {
  const int k = LevelIndex(DataManager::User().CurrentLevel());
  if (engine::Image* fill = imgFillBar.get()) fill->SetFillAmount(static_cast<float>(k + 1) / kLevelsInCycle);
  const char* title = "Enemy";
  const std::string* frame = &sprFrameEnemy;
  if (k == kBossLevelIndex) {
    title = "Boss";
    frame = &sprFrameBoss;
  } else if (k == kMiniBossLevelIndex) {
    title = "Mini Boss";
    frame = &sprFrameMiniBoss;
  }
  SetText(txtTitleLV, title);
  if (engine::Image* image = imgBoss.get()) image->SetSprite(*frame);
}

void BuyItemPopup::OnNormalBombButtonClicked() {
  PlayClick();
  OnBuyItem(TypeBomb::Normal, 1);
  WaitClose();
}

void BuyItemPopup::OnSlotBombButtonClicked() {
  PlayClick();
  if (isClicked) return;
  OfferVideo(&BuyItemPopup::OnClaimSlotBomb);
}

void BuyItemPopup::OnSpecialBombButtonClicked() {
  PlayClick();
  OfferVideo(&BuyItemPopup::OnClaimSpecialBomb);
}

void BuyItemPopup::OfferVideo(void (BuyItemPopup::*claimed)()) {
  const int level = DataManager::User().CurrentLevel();
  eventParams.Clear();
  eventParams.Set("level", level);
  AnalyticHelper::LogEvent(kEventRequest, level, eventParams);
  const engine::Ref<BuyItemPopup> self(this);
  AdsManager::Instance().ShowRewardedAds(
      [self, claimed, level] {
        BuyItemPopup* popup = self.get();
        if (!popup) return;
        AnalyticHelper::LogEvent(kEventComplete, level, popup->eventParams);
        (popup->*claimed)();
      },
      [self, level](ZKSDK::Advertising::ShowAdsResult result) {
        BuyItemPopup* popup = self.get();
        if (!popup || result != ZKSDK::Advertising::ShowAdsResult::AdsNotAvailable) return;
        AnalyticHelper::LogEvent(kEventFail, level, popup->eventParams);
      },
      kPlacement, level, false);
}

void BuyItemPopup::OnClaimSlotBomb() {
  OnBuyItem(TypeBomb::Normal, 2);
  PlayClickThenClose(btnSlotUI);
}

void BuyItemPopup::OnClaimSpecialBomb() {
  OnBuyItem(TypeBomb::Normal, 1);
  OnbuySpecial();
  PlayClickThenClose(btnSpecialUI);
}

void BuyItemPopup::PlayClickThenClose(const engine::Ref<ButtonUIAnimation>& click) {
  if (ButtonUIAnimation* animation = click.get()) {
    animation->PlayAnimClick();
    return;
  }
  engine::log::Warning("BuyItemPopup: no click animation on the paid button; closing at once");
  WaitClose();
}

void BuyItemPopup::OnBuyItem(TypeBomb type, int amount) {
  if (OnGameManager::Exists()) {
    OnGameManager& manager = OnGameManager::Instance();
    manager.typeBombPlayer = type;
    manager.amountBombPlayer = amount;
    manager.SetPositionBomb();
  } else {
    engine::log::Error("BuyItemPopup: no level to place the starting bombs in");
  }
  isClicked = true;
}

void BuyItemPopup::OnbuySpecial() {
  UserData& user = DataManager::User();
  if (runtime().random().IntRange(1, 3) == 1) {
    user.SetTimeBombIceSkill(user.TimeBombIceSkill() + 1);
  } else {
    user.SetTimeBombFireSkill(user.TimeBombFireSkill() + 1);
  }
  if (OnGameManager::Exists()) OnGameManager::Instance().SetUpNumberBombSkill();
}

void BuyItemPopup::WaitClose() {
  runtime().clock().SetTimeScale(1.0f);
  if (OnGameManager::Exists()) OnGameManager::Instance().ShowTextLevel();
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, true);
  Close();
}
