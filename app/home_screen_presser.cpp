#include "app/home_screen_presser.h"

#include <climits>
#include <optional>
#include <string_view>

#include "app/level_recorder.h"
#include "content/names/home_names.h"
#include "content/names/shop_names.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text.h"
#include "framework/ads/ads_manager.h"
#include "game/screens/home_panel.h"
#include "game/screens/i_item_ui.h"
#include "game/screens/in_game_shop_popup.h"
#include "game/screens/loading_panel.h"
#include "game/screens/top_ui.h"

namespace app {

namespace {

namespace names = content::names;

// Two home visits in three look into the shop first; of the items it may
// afford, two in three are bought; one unaffordable item in three is tried.
constexpr int kSkipShopOneIn = 3;
constexpr int kSkipBuyOneIn = 3;
constexpr int kTryOneIn = 3;
constexpr int kSwitchTabOneIn = 4;
// A popup has slid or grown into place after this long (its animation takes
// 0.3 s): a finger waits for it, or its press lands where the button was.
constexpr double kSettleSeconds = 0.6;
// A Buy or Try that has not led into the level by then (no video after all)
// is given up: the shop is closed.
constexpr double kLevelPatienceSeconds = 20.0;
// A shop that is still there this long after a press of its close button
// did not get the press.
constexpr double kCloseAgainSeconds = 2.0;
// A finger's pauses between taps, in unscaled seconds: at least these, and a
// draw of 0 to kPauseTenths - 1 tenths more.
constexpr double kArrivePause = 0.5;
constexpr double kTapPause = 0.3;
constexpr double kAfterShopPause = 0.4;
constexpr int kPauseTenths = 6;
// Cells a visit taps before it decides: kLeastTaps, and up to
// kExtraTapChoices - 1 more.
constexpr int kLeastTaps = 2;
constexpr int kExtraTapChoices = 3;

// An amount as the screen writes it (in the language's digit grouping).
int ParseAmount(const engine::Text& text, int fallback) {
  const std::optional<long long> value = text.runtime().localization().ReadNumber(text.text());
  const bool fitsInt = value && *value >= INT_MIN && *value <= INT_MAX;
  return fitsInt ? static_cast<int>(*value) : fallback;
}

bool Shown(const engine::Button* button) {
  return button && button->sceneObject().activeInHierarchy() && button->interactable();
}

const char* CategoryName(E_ITEM_CATEGORY category) { return category == E_ITEM_CATEGORY::PET ? "pet" : "skin"; }

}  // namespace

// The other pressers draw from the same seed; a stream of its own keeps the
// choices apart.
HomeScreenPresser::HomeScreenPresser(LevelRecorder& recorder, std::uint64_t seed)
    : recorder_(recorder), random_(seed ^ 0x73686F7076697369ull) {}

void HomeScreenPresser::Wait(double seconds) { nextAt_ = runtime().clock().unscaledTime() + seconds; }
bool HomeScreenPresser::Waiting() const { return runtime().clock().unscaledTime() < nextAt_; }

void HomeScreenPresser::OnFrame() {
  LevelRecorder* recorder = recorder_.get();
  if (step_ == Step::AwaitLevel && LoadingPanel::Exists() && LoadingPanel::Instance().IsChangingScene()) {
    // The purchase or the trial went through: the level is coming.
    if (recorder) recorder->NoteShopVisit(pending_);
    step_ = Step::Done;
    return;
  }
  if (!HomePanel::Exists() || (recorder && recorder->done())) return;
  HomePanel& home = HomePanel::Instance();
  if (&home != home_.get()) {
    home_ = &home;
    step_ = Step::Arrive;
  }
  if (step_ == Step::Done || ScreensCovered(runtime())) return;
  const double now = runtime().clock().unscaledTime();
  switch (step_) {
    case Step::Arrive:
      step_ = OneIn(kSkipShopOneIn) ? Step::PressPlay : Step::OpenShop;
      Wait(kArrivePause + 0.1 * random_.Below(kPauseTenths));
      return;
    case Step::OpenShop:
      if (Waiting() || !Press(names::home::kSkin)) return;
      ++visits_;
      shopSeen_ = -1.0;
      tapsLeft_ = kLeastTaps + random_.Below(kExtraTapChoices);
      step_ = Step::Browse;
      return;
    case Step::Browse:
      if (InGameShopPopup* shop = InGameShopPopup::instance()) {
        if (shopSeen_ < 0.0) {
          shopSeen_ = now;
          Wait(kSettleSeconds);
        }
        if (!Waiting()) Browse(*shop);
      }
      return;
    case Step::AwaitLevel:
      if (now - decidedAt_ > kLevelPatienceSeconds && Press(names::shop::kClose)) {
        engine::log::Info("autoplay: the shop's video did not come; closing the shop");
        if (recorder) recorder->NoteShopVisit("nothing");
        Wait(kCloseAgainSeconds);
        step_ = Step::Leave;
      }
      return;
    case Step::Leave:
      if (InGameShopPopup::instance()) {
        // Still up long after its close (another popup took the press):
        // close again.
        if (!Waiting() && Press(names::shop::kClose)) Wait(kCloseAgainSeconds);
        return;
      }
      Wait(kAfterShopPause);
      step_ = Step::PressPlay;
      return;
    case Step::PressPlay:
      // Once per visit: a second tap would only be refused by the scene
      // change already under way.
      if (!Waiting() && Press(names::home::kPlay)) step_ = Step::Done;
      return;
    case Step::Done: return;
  }
}

void HomeScreenPresser::Browse(InGameShopPopup& shop) {
  if (tapsLeft_ == 0) {
    Decide(shop);
    return;
  }
  const E_ITEM_CATEGORY tab = shop.openTab();
  bool pressed = false;
  if (OneIn(kSwitchTabOneIn)) {
    pressed = Press(tab == E_ITEM_CATEGORY::SKIN ? names::shop::kPetTab : names::shop::kSkinTab);
  } else {
    // A cell of the open page: the other page lies behind it.
    const int count = static_cast<int>(tab == E_ITEM_CATEGORY::PET ? shop.listPetUI.size() : shop.listSkinUI.size());
    if (count == 0) {
      tapsLeft_ = 0;
      return;
    }
    const int at = random_.Below(count);
    IItemUI* cell = tab == E_ITEM_CATEGORY::PET ? static_cast<IItemUI*>(shop.listPetUI[at].get())
                                                : static_cast<IItemUI*>(shop.listSkinUI[at].get());
    pressed = cell && finger_.PressOn(runtime(), cell->sceneObject(), engine::Str("shop cell ", at));
  }
  if (pressed) --tapsLeft_;
  Wait(kTapPause + 0.1 * random_.Below(kPauseTenths));
}

IItemUI* HomeScreenPresser::SelectedCell(const InGameShopPopup& shop) {
  auto find = [](const auto& cells) -> IItemUI* {
    for (const auto& cell : cells) {
      if (cell && cell->selected()) return cell.get();
    }
    return nullptr;
  };
  return shop.openTab() == E_ITEM_CATEGORY::PET ? find(shop.listPetUI) : find(shop.listSkinUI);
}

int HomeScreenPresser::ShownBalance() {
  if (TopUI::Exists()) {
    if (const engine::Text* text = TopUI::Instance().textCurrency.get()) {
      return ParseAmount(*text, LevelRecorder::Balance());
    }
  }
  return LevelRecorder::Balance();
}

void HomeScreenPresser::Decide(InGameShopPopup& shop) {
  IItemUI* cell = SelectedCell(shop);
  const IItem* item = cell ? cell->item() : nullptr;
  const bool videos = AdsManager::Exists() && AdsManager::Instance().IsRewardedVideoAvailable();
  if (item && Shown(shop.btnBuyMe.get())) {
    // The Buy button shows how it is paid; the cell's tag, how much.
    const engine::SceneObject* coin = shop.iconCurrencyBtnBuyMe.get();
    const bool forCoins = coin && coin->activeInHierarchy();
    const int price = forCoins && cell->textPriceTag ? ParseAmount(*cell->textPriceTag, -1) : 0;
    const bool affordable = forCoins ? price >= 0 && price <= ShownBalance() : videos;
    if (affordable && !OneIn(kSkipBuyOneIn)) {
      if (!Press(names::shop::kBuy)) return;
      pending_ = engine::Str("bought ", CategoryName(item->category), " ", item->id, " ",
                             forCoins ? engine::Str("for ", price) : std::string("by video"));
      decidedAt_ = runtime().clock().unscaledTime();
      step_ = Step::AwaitLevel;
      return;
    }
  }
  if (item && videos && Shown(shop.btnTryMe.get()) && OneIn(kTryOneIn)) {
    if (!Press(names::shop::kTry)) return;
    pending_ = engine::Str("tried ", CategoryName(item->category), " ", item->id);
    decidedAt_ = runtime().clock().unscaledTime();
    step_ = Step::AwaitLevel;
    return;
  }
  if (!Press(names::shop::kClose)) return;
  if (LevelRecorder* recorder = recorder_.get()) recorder->NoteShopVisit("nothing");
  Wait(kCloseAgainSeconds);
  step_ = Step::Leave;
}

bool HomeScreenPresser::Press(const char* name) { return finger_.Press(runtime(), name); }

}  // namespace app
