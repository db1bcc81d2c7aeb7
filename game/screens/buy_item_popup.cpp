/*
 * Runs the loadout: the first frame fills the labels and wires the three starts, each of which
 * places bombs through OnBuyItem and ends in WaitClose. The free start gets there at once; a paid
 * one goes through OfferVideo, whose reward callback pays the claim and then plays the click
 * animation that closes the popup. _specialIsIce carries the charge on show from DrawSpecialSkill
 * to the payment. WaitClose sets the time scale back to 1, so a start that skipped it would leave
 * the level frozen.
 */
#include "game/screens/buy_item_popup.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/screen_helpers.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/data/text_ids.h"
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

// A label the layout leaves out is an empty reference and is skipped.
void SetNumber(const engine::Ref<engine::Text>& text, long long value) {
  if (engine::Text* t = text.get()) t->SetNumber(value);
}

void SetTextId(const engine::Ref<engine::Text>& text, const char* id, std::initializer_list<long long> values = {}) {
  if (engine::Text* t = text.get()) t->SetTextId(id, values);
}

void PlayClick() { SoundManager::Instance().PlayGameButton(); }

const char* KindTitle(LevelKind kind) {
  switch (kind) {
    case LevelKind::Boss: return text_id::kBoss;
    case LevelKind::MiniBoss: return text_id::kMiniBoss;
    case LevelKind::Enemy: break;
  }
  // Enemy breaks out to here, so a value outside the enum also gets a title.
  return text_id::kEnemy;
}

// A whole sentence for each kind, so a language words it its own way.
const char* NextBossLine(LevelKind kind) {
  return kind == LevelKind::MiniBoss ? text_id::kNextMiniBoss : text_id::kNextBoss;
}

}  // namespace

void BuyItemPopup::OnFirstFrame() {
  UserData& user = DataManager::User();
  SetNumber(txtCurrency, user.Currency());
  SetTextId(txtLevel, text_id::kLevel, {ShownLevel(user.CurrentLevel())});
  SetNumber(txtprice, priceItem);
  WireButton(btnNormalBomb, *this, &BuyItemPopup::OnNormalBombButtonClicked, "normal bomb");
  WireButton(btnSlotBomb, *this, &BuyItemPopup::OnSlotBombButtonClicked, "slot bomb");
  WireButton(btnSpecialBomb, *this, &BuyItemPopup::OnSpecialBombButtonClicked, "special bomb");
  SetUpLevelBar();
  DrawSpecialSkill();
  // The second flag is the pause button: off while the loadout is open, on again in WaitClose.
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, false);
}

void BuyItemPopup::SetUpLevelBar() {
  const int level = DataManager::User().CurrentLevel();
  const int k = LevelIndex(level);
  // The index is zero-based: in the cycle of ten, k = 0 fills 0.1 of the bar and k = 9 fills it
  // all.
  if (engine::Image* fill = imgFillBar.get()) fill->SetFillAmount(static_cast<float>(k + 1) / kLevelsInCycle);
  const LevelKind kind = KindOfLevel(k);
  SetTextId(txtTitleLV, KindTitle(kind));
  const std::string& frame = kind == LevelKind::Boss       ? sprFrameBoss
                             : kind == LevelKind::MiniBoss ? sprFrameMiniBoss
                                                           : sprFrameEnemy;
  if (engine::Image* image = imgBoss.get()) image->SetSprite(frame);
  const NextBoss next = NextBossAfter(level);
  // Both numbers count from the current level: shown as 7 with the boss 3 levels away, the line
  // names level 10.
  SetTextId(txtNext, NextBossLine(next.kind), {ShownLevel(level) + next.levelsAway});
}

void BuyItemPopup::OnNormalBombButtonClicked() {
  PlayClick();
  // The bombs are placed before WaitClose lets time run.
  OnBuyItem(TypeBomb::Normal, 1);
  WaitClose();
}

void BuyItemPopup::OnSlotBombButtonClicked() {
  PlayClick();
  // OnBuyItem sets isClicked, not the tap, so a video that brings no reward leaves this option
  // open for another try.
  if (isClicked) return;
  OfferVideo([](BuyItemPopup& popup) { popup.OnClaimSlotBomb(); });
}

void BuyItemPopup::OnSpecialBombButtonClicked() {
  PlayClick();
  // The video pays the charge the option showed when it was pressed.
  const bool ice = _specialIsIce;
  OfferVideo([ice](BuyItemPopup& popup) { popup.OnClaimSpecialBomb(ice); });
}

void BuyItemPopup::OfferVideo(std::function<void(BuyItemPopup&)> claimed) {
  const int level = DataManager::User().CurrentLevel();
  // The member is reused by each request and read again by the callbacks, so values of an earlier
  // request are cleared first.
  eventParams.Clear();
  eventParams.Set("level", level);
  AnalyticHelper::LogEvent(kEventRequest, level, eventParams);
  // The answer may come after the popup is gone: both callbacks reach it through this reference
  // and stop when it is empty.
  const engine::Ref<BuyItemPopup> self(this);
  AdsManager::Instance().ShowRewardedAds(
      [self, claimed = std::move(claimed), level] {
        BuyItemPopup* popup = self.get();
        if (!popup) return;
        AnalyticHelper::LogEvent(kEventComplete, level, popup->eventParams);
        claimed(*popup);
      },
      [self, level](ZKSDK::Advertising::ShowAdsResult result) {
        BuyItemPopup* popup = self.get();
        // Only a missing ad is logged as a failure; other results end here silently, with the
        // popup still open and nothing paid.
        if (!popup || result != ZKSDK::Advertising::ShowAdsResult::AdsNotAvailable) return;
        AnalyticHelper::LogEvent(kEventFail, level, popup->eventParams);
      },
      kPlacement, level, false);
}

void BuyItemPopup::OnClaimSlotBomb() {
  OnBuyItem(TypeBomb::Normal, 2);
  PlayClickThenClose(btnSlotUI);
}

void BuyItemPopup::OnClaimSpecialBomb(bool ice) {
  OnBuyItem(TypeBomb::Normal, 1);
  // An earlier payment may have redrawn the offer since the tap, so the pressed charge is put back
  // before OnbuySpecial reads the field.
  _specialIsIce = ice;
  OnbuySpecial();
  PlayClickThenClose(btnSpecialUI);
}

void BuyItemPopup::PlayClickThenClose(const engine::Ref<ButtonUIAnimation>& click) {
  if (ButtonUIAnimation* animation = click.get()) {
    // The end of the animation calls WaitClose, hence the return without closing here.
    animation->PlayAnimClick();
    return;
  }
  engine::log::Warning("BuyItemPopup: no click animation on the paid button; closing at once");
  WaitClose();
}

void BuyItemPopup::OnBuyItem(TypeBomb type, int amount) {
  if (OnGameManager::Exists()) {
    OnGameManager& manager = OnGameManager::Instance();
    // Type and amount go in before SetPositionBomb, so the placing works with the chosen start.
    manager.typeBombPlayer = type;
    manager.amountBombPlayer = amount;
    manager.SetPositionBomb();
  } else {
    engine::log::Error("BuyItemPopup: no level to place the starting bombs in");
  }
  isClicked = true;
}

void BuyItemPopup::OnbuySpecial() {
  // The game's draw, made at every payment as it always was. With the level
  // frozen nothing else draws meanwhile, so it is the draw the option
  // foresaw; the charge paid is the one shown, whatever it came out as.
  (void)runtime().random().IntRange(1, 3);
  UserData& user = DataManager::User();
  if (_specialIsIce) {
    user.SetTimeBombIceSkill(user.TimeBombIceSkill() + 1);
  } else {
    user.SetTimeBombFireSkill(user.TimeBombFireSkill() + 1);
  }
  // Called after the charge is stored, so a count taken from the user data includes it.
  if (OnGameManager::Exists()) OnGameManager::Instance().SetUpNumberBombSkill();
  // Must follow the real draw above: foreseen any earlier, the new offer would repeat the draw
  // just used up.
  DrawSpecialSkill();
}

void BuyItemPopup::DrawSpecialSkill() {
  // Read off a copy of the game's random source: the option foresees the
  // next draw without making it, so offering the skill changes none of the
  // rolls of the level (nor a seeded run's) when the option is not taken.
  engine::Random next = runtime().random();
  // 1 is ice and 2 is fire; the even odds rest on the upper bound 3 being left out of the range.
  _specialIsIce = next.IntRange(1, 3) == 1;
  SetTextId(txtSpecial, _specialIsIce ? text_id::kIceSkillStart : text_id::kFireSkillStart);
  if (engine::Image* icon = imgSpecialSkill.get()) icon->SetSprite(_specialIsIce ? sprSkillIce : sprSkillFire);
}

void BuyItemPopup::WaitClose() {
  runtime().clock().SetTimeScale(1.0f);
  if (OnGameManager::Exists()) OnGameManager::Instance().ShowTextLevel();
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, true);
  Close();
}
