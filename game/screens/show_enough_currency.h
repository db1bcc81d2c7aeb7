#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_ui.h"
#include "game/services/event_params.h"

// "Not enough currency" (template "ShowEnoughCurrency"), opened over the shop
// when a purchase cannot be paid. It offers currency for a rewarded video;
// the amount climbs through the remote video-reward table with every video
// watched (the stored count TimeSawReward, shared with the home screen's
// video button) and then stays on the table's last entry. The popup stays
// open after a reward, so the player may watch again; once the balance
// covers the price that opened it, its title says so and btnBackToBuy takes
// the player back to the purchase (the shop, its item still selected).
class ShowEnoughCurrency : public ZKSDK::UI::PopupUI<ShowEnoughCurrency> {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnSawAds;
  // "+" and the amount the next video pays.
  engine::Ref<engine::Text> textCurrencyAds;
  // "Not enough coins!", or that there are enough now.
  engine::Ref<engine::Text> textTitle;
  // While the balance is short: "You have 100 of the 300 coins".
  engine::Ref<engine::Text> textBalance;
  // In its place once the balance covers the price; closes the popup.
  engine::Ref<engine::Button> btnBackToBuy;
  EventParams eventParams;

  // Hides the shop's figure (it would show through) and points the caption at
  // the reward on offer. An empty table offers nothing: the caption is
  // cleared and the error logged.
  void SetUp();
  void OnBtnSawAds();
  // Pays the entry on offer, counts the video and moves the caption on.
  void OnClaimComplete();
  // The price of the purchase that opened the popup (-1: none known).
  void SetPriceWanted(std::int32_t price);
  void OnBtnBackToBuy();
  // The base's close, then the shop's figure is shown again.
  void Close() override;

  // The table position on offer, or -1 when the table is empty.
  int offered() const { return _temp; }

 protected:
  void OnCreated() override;

 private:
  // The amount of the entry on offer; 0 when there is none.
  int OfferedAmount() const;
  // The title, the balance line and the way back, from the balance against
  // the price.
  void ShowBalance();

  std::int32_t _temp = -1;
  std::int32_t _priceWanted = -1;
};
