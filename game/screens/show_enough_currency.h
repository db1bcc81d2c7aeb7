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
// open after a reward, so the player may watch again.
class ShowEnoughCurrency : public ZKSDK::UI::PopupUI<ShowEnoughCurrency> {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnSawAds;
  // "+" and the amount the next video pays.
  engine::Ref<engine::Text> textCurrencyAds;
  EventParams eventParams;

  // Hides the shop's figure (it would show through) and points the caption at
  // the reward on offer. An empty table offers nothing: the caption is
  // cleared and the error logged.
  void SetUp();
  void OnBtnSawAds();
  // Pays the entry on offer, counts the video and moves the caption on.
  void OnClaimComplete();
  // The base's close, then the shop's figure is shown again.
  void Close() override;

  // The table position on offer, or -1 when the table is empty.
  int offered() const { return _temp; }

 protected:
  void OnCreated() override;

 private:
  // The amount of the entry on offer; 0 when there is none.
  int OfferedAmount() const;

  std::int32_t _temp = -1;
};
