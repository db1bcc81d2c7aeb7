/*
 * Offers a video reward when a purchase falls short and keeps the popup in step with the balance.
 * SetUp turns the stored watch count into a table position, _temp; a click asks for the ad, whose
 * success callback pays that entry, raises the count and runs SetUp again for the next offer. The
 * wanted price arrives separately through SetPriceWanted, and ShowBalance compares the two after
 * either step.
 */
#include "game/screens/show_enough_currency.h"
#include "game/data/text_ids.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/screen_helpers.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/screens/in_game_shop_popup.h"
#include "game/screens/top_ui.h"
#include "game/services/analytic_helper.h"
#include "game/services/sound_manager.h"

namespace {

constexpr const char* kPlacement = "rad_gw_collect";
constexpr const char* kEventComplete = "rad_gw_collect_complete";
constexpr const char* kEventFail = "rad_gw_collect_fail";

// The shop this popup covers, when it is open.
InGameShopPopup* OpenShop() {
  // An instance may exist while its object is switched off; that counts as no open shop.
  InGameShopPopup* shop = InGameShopPopup::instance();
  return shop != nullptr && shop->sceneObject().activeInHierarchy() ? shop : nullptr;
}

}  // namespace

void ShowEnoughCurrency::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  WireButton(btnClose, *this, &ShowEnoughCurrency::Close, "close");
  WireButton(btnSawAds, *this, &ShowEnoughCurrency::OnBtnSawAds, "video");
  WireButton(btnBackToBuy, *this, &ShowEnoughCurrency::OnBtnBackToBuy, "back to buy");
  SetUp();
}

void ShowEnoughCurrency::SetUp() {
  if (InGameShopPopup* shop = OpenShop()) shop->OffModel();
  ShowBalance();
  const auto& table = RemoteConfig::Instance().rewardVideoCurrencyData;
  engine::Text* caption = textCurrencyAds.get();
  if (table.Empty()) {
    // The -1 marks "nothing on offer": OfferedAmount then returns 0 and OnBtnSawAds stops before
    // asking for an ad.
    _temp = -1;
    if (caption) caption->SetText("");
    engine::log::Error("ShowEnoughCurrency: no video reward to offer (the reward table is empty)");
    return;
  }
  // With 4 entries `last` is 3, so a watch count of 2 offers entry 2 and a count of 9 stays on
  // entry 3.
  const int last = static_cast<int>(table.Count()) - 1;
  // A stored count below 0 can only come from a corrupt store: start over.
  _temp = std::max(0, std::min(DataManager::User().TimeSawReward(), last));
  if (caption) caption->SetTextId(text_id::kAmount, {OfferedAmount()});
}

int ShowEnoughCurrency::OfferedAmount() const {
  const auto& table = RemoteConfig::Instance().rewardVideoCurrencyData;
  // The table is looked up again here, so the upper bound is checked too: one shorter than at
  // SetUp gives 0, not a read past its end.
  if (_temp < 0 || static_cast<std::size_t>(_temp) >= table.Count()) return 0;
  return table.At(static_cast<std::size_t>(_temp)).second.valueCurrency;
}

void ShowEnoughCurrency::OnBtnSawAds() {
  SoundManager::Instance().PlayGameButton();
  if (_temp < 0) {
    engine::log::Error("ShowEnoughCurrency: no video reward to offer (the reward table is empty)");
    return;
  }
  const int level = DataManager::User().CurrentLevel();
  eventParams.Clear();
  eventParams.Set("level", level);
  // The callbacks hold a Ref in place of a bare `this`: if the popup is gone when the ad answers,
  // they return without paying or logging.
  const engine::Ref<ShowEnoughCurrency> self(this);
  AdsManager::Instance().ShowRewardedAds(
      [self, level] {
        ShowEnoughCurrency* popup = self.get();
        if (!popup) return;
        AnalyticHelper::LogEvent(kEventComplete, level, popup->eventParams);
        popup->OnClaimComplete();
      },
      [self, level](ZKSDK::Advertising::ShowAdsResult result) {
        ShowEnoughCurrency* popup = self.get();
        // Only an ad that was not available is logged as a failure; other results end silently and
        // the offer stays as it was.
        if (!popup || result != ZKSDK::Advertising::ShowAdsResult::AdsNotAvailable) return;
        AnalyticHelper::LogEvent(kEventFail, level, popup->eventParams);
      },
      kPlacement, level, false);
}

void ShowEnoughCurrency::OnClaimComplete() {
  // Taken before the count rises and SetUp moves _temp on, so the player gets the amount the
  // caption showed.
  const int amount = OfferedAmount();
  // The table comes from the remote configuration: a negative entry would
  // take currency away for a watched video.
  if (amount < 0) {
    engine::log::Error(engine::Str("ShowEnoughCurrency: video reward ", amount, " is negative; nothing is paid"));
  } else if (TopUI::Exists()) {
    // Both paths store the new balance; the top bar also runs its counter up to it.
    TopUI::Instance().AddCurrency(amount);
  } else {
    UserData& user = DataManager::User();
    user.SetCurrency(user.Currency() + amount);
  }
  UserData& user = DataManager::User();
  const int watched = user.TimeSawReward();
  // The count rises even when a negative entry paid nothing. At the largest int it stays put, as
  // one more would overflow.
  if (watched < std::numeric_limits<int>::max()) user.SetTimeSawReward(watched + 1);
  SetUp();
}

void ShowEnoughCurrency::SetPriceWanted(std::int32_t price) {
  _priceWanted = price;
  ShowBalance();
}

void ShowEnoughCurrency::ShowBalance() {
  const int balance = DataManager::User().Currency();
  // For a price of 300, a balance of 100 shows the balance line and hides the way back; 300 or
  // more does the reverse. With the price at -1 both stay hidden and the title reads "not enough".
  const bool enough = _priceWanted >= 0 && balance >= _priceWanted;
  if (engine::Text* title = textTitle.get()) {
    title->SetTextId(enough ? text_id::kEnoughCoins : text_id::kNotEnoughCoins);
  }
  if (engine::Text* line = textBalance.get()) {
    line->SetTextId(text_id::kCoinsOfPrice, {balance, _priceWanted});
  }
  SetShown(textBalance, _priceWanted >= 0 && !enough);
  SetShown(btnBackToBuy, enough);
}

void ShowEnoughCurrency::OnBtnBackToBuy() { Close(); }

void ShowEnoughCurrency::Close() {
  PopupUI::Close();
  // Undoes the OffModel of SetUp, provided the shop is still open underneath.
  if (InGameShopPopup* shop = OpenShop()) shop->OnModel();
}
