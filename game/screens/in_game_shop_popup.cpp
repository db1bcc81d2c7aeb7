/*
 * Runs the item shop from its opening to the scene change that follows a trial or a purchase.
 * Opening resets the selection, then builds the cells from the catalogue and subscribes to their
 * events. A tap travels from the cell to CheckClickedItem, which marks the chosen cell; that cell
 * reports back through CheckUsedItem and ShowBtnSupp, which move the used mark and set the item
 * and buttons for Try and Buy. _SKIN_TYPE holds the open tab and decides which selection Try uses.
 * Cells are found by using the item id as a list index, so catalogue order and ids must agree.
 */
#include "game/screens/in_game_shop_popup.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/screen_helpers.h"
#include "framework/ui/ui_helper.h"
#include "game/actors/player_modelling.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/screens/home_panel.h"
#include "game/screens/scene_changes.h"
#include "game/screens/show_enough_currency.h"
#include "game/screens/top_ui.h"
#include "game/services/analytic_helper.h"
#include "game/services/sound_manager.h"

namespace {

constexpr const char* kShakeTag = "User_Data_ShakeSkinShop";

void PlayClick() { SoundManager::Instance().PlayGameButton(); }

// What the player wears outside a trial.
int EquippedId(engine::Runtime& rt, E_ITEM_CATEGORY category) {
  // A category without a preference key gives -1, which callers treat as "nothing equipped". With
  // a key but no stored value, the category's default id is used.
  const char* key = EquippedKeyOf(category);
  return key ? rt.prefs().GetInt(key, DefaultEquippedIdOf(category)) : -1;
}

}  // namespace

void InGameShopPopup::OnCreated() {
  PopupUI::OnCreated();
  // The base may already have asked for this object to be destroyed; the buttons are then left
  // unwired.
  if (destroyRequested()) return;
  WireButton(btnClose, *this, &InGameShopPopup::Close, "close");
  WireButton(btnSkin, *this, &InGameShopPopup::OnSkinButtonCliecked, "skin tab");
  WireButton(btnPet, *this, &InGameShopPopup::OnPetButtonCliecked, "pet tab");
  WireButton(btnTryMe, *this, &InGameShopPopup::OnBtnTryMe, "try");
  WireButton(btnBuyMe, *this, &InGameShopPopup::OnBtnBuyMe, "buy");
}

void InGameShopPopup::OnDestroyed() {
  PopupUI::OnDestroyed();
  // The shake tweens belong to the runtime, not to the popup, so they are stopped by tag here.
  engine::Tweens::Of(runtime()).KillByTag(kShakeTag);
  if (engine::SceneObject* stage = figureStage.get()) runtime().Destroy(*stage);
}

// --- opening and closing

void InGameShopPopup::WillShowContent() {
  PopupUI::WillShowContent();
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, false);
  // Try and Buy act on the selection, and there is none yet.
  SetShown(btnTryMe, false);
  SetShown(btnBuyMe, false);
  // The reset goes before the cells are rebuilt: the remembered ids refer to marks on the old
  // cells, and the new ones start with neither a selection nor a used mark.
  SetDefaultValue();
  SetupContents();
  if (PlayerModelling* figure = playerModelling.get()) figure->PlayAnimIdleHome();
}

void InGameShopPopup::Close() {
  PopupUI::Close();
  // The home figure takes over at once; two figures would stand on the stage
  // while the window slides out.
  OffModel();
  if (HomePanel::Exists()) {
    HomePanel& home = HomePanel::Instance();
    // The home figure is dressed before it is shown, so it appears in whatever was equipped while
    // the shop was open.
    home.SetUpModel();
    home.SetOnModel();
  }
}

void InGameShopPopup::OnAnimationCloseFinish() {
  // Counterpart of the call in WillShowContent. It waits for the end of the closing animation, not
  // for Close.
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(true, false);
  PopupUI::OnAnimationCloseFinish();
}

void InGameShopPopup::OnModel() {
  PlayerModelling* figure = playerModelling.get();
  if (!figure) return;
  figure->sceneObject().SetActive(true);
  figure->PlayAnimIdleHome();
}

void InGameShopPopup::OffModel() {
  if (PlayerModelling* figure = playerModelling.get()) figure->sceneObject().SetActive(false);
}

// --- the cells

namespace {

// Rebuilds one tab: old cells are destroyed first, so a second call does not double the grid.
// Cells are appended in catalogue order, which is what lets Cell() use an item id as an index: the
// item with id 4 has to be the fifth in the list.
template <class Cell, class Item>
void FillTab(engine::Runtime& rt, const std::string& cellTemplate, engine::SceneObject* container,
             const std::vector<Item>& items, E_ITEM_CATEGORY category, std::vector<engine::Ref<Cell>>& cells,
             const std::function<void(IItemUI&)>& subscribe) {
  for (const engine::Ref<Cell>& old : cells) {
    if (Cell* c = old.get()) rt.Destroy(c->sceneObject());
  }
  cells.clear();
  if (!container) {
    engine::log::Error("InGameShopPopup: no container for the cells");
    return;
  }
  for (const Item& item : items) {
    engine::SceneObject* made = rt.resources().Instantiate(cellTemplate, container);
    Cell* cell = made ? made->GetComponent<Cell>() : nullptr;
    if (!cell) {
      engine::log::Error("InGameShopPopup: the cell template \"" + cellTemplate + "\" makes no cell");
      if (made) rt.Destroy(*made);
      // Stops at the first failure, since the same template serves the whole tab. Cells made
      // before it stay in the list.
      return;
    }
    // Named by the item, so each cell can be found (and pressed by a script).
    made->SetName(made->name() + std::to_string(item.id));
    // The cell is filled and subscribed to before it is activated. It keeps a pointer to the item,
    // so the catalogue list must not move or drop its items while the cells exist.
    cell->Setup(item, category);
    subscribe(*cell);
    made->SetActive(true);
    cells.emplace_back(cell);
  }
}

}  // namespace

// Connects a cell's three events to the shop. The listeners hold a Ref and test it on each call
// instead of capturing a bare pointer to the popup.
void InGameShopPopup::SubscribeTo(IItemUI& cell) {
  const engine::Ref<InGameShopPopup> self(this);
  cell.onEventShowSuppItem.AddListener([self](const IItem& item) {
    if (InGameShopPopup* shop = self.get()) shop->ShowBtnSupp(item);
  });
  cell.onEventsBtnClick.AddListener([self](std::int32_t id, E_ITEM_CATEGORY category) {
    if (InGameShopPopup* shop = self.get()) shop->CheckClickedItem(id, category);
  });
  cell.onEventUsed.AddListener([self](E_ITEM_CATEGORY category) {
    if (InGameShopPopup* shop = self.get()) shop->CheckUsedItem(category);
  });
}

void InGameShopPopup::SetupSkinContent() {
  const auto subscribe = [this](IItemUI& cell) { SubscribeTo(cell); };
  FillTab(runtime(), skinItemUI, contentSkin.get(), GlobalConfig::Instance().skinItems, E_ITEM_CATEGORY::SKIN,
          listSkinUI, subscribe);
  // The figure starts in the equipped skin although no cell is selected yet; the first tap in the
  // tab sets the marks.
  if (PlayerModelling* figure = playerModelling.get()) {
    figure->SetupSkin(EquippedId(runtime(), E_ITEM_CATEGORY::SKIN));
  }
}

void InGameShopPopup::SetupPetContent() {
  const auto subscribe = [this](IItemUI& cell) { SubscribeTo(cell); };
  FillTab(runtime(), petItemUI, contentPet.get(), GlobalConfig::Instance().petItems, E_ITEM_CATEGORY::PET, listPetUI,
          subscribe);
  if (PlayerModelling* figure = playerModelling.get()) {
    figure->SetUpPet(EquippedId(runtime(), E_ITEM_CATEGORY::PET));
  }
}

void InGameShopPopup::SetupContents() {
  SetupSkinContent();
  SetupPetContent();
}

void InGameShopPopup::SetDefaultValue() {
  _idClickedSkin = _idClickedPet = _idClickedWeapon = -1;
  _oldTempSkinUsed = _oldTempPetUsed = _oldTempWeaponUsed = -1;
}

IItemUI* InGameShopPopup::Cell(E_ITEM_CATEGORY category, int id) const {
  // A negative id means "none", so callers can pass an unset selection or used record straight in
  // and get nullptr.
  if (id < 0) return nullptr;
  const auto index = static_cast<std::size_t>(id);
  if (category == E_ITEM_CATEGORY::SKIN) return index < listSkinUI.size() ? listSkinUI[index].get() : nullptr;
  if (category == E_ITEM_CATEGORY::PET) return index < listPetUI.size() ? listPetUI[index].get() : nullptr;
  return nullptr;
}

int InGameShopPopup::CellCount(E_ITEM_CATEGORY category) const {
  if (category == E_ITEM_CATEGORY::SKIN) return static_cast<int>(listSkinUI.size());
  if (category == E_ITEM_CATEGORY::PET) return static_cast<int>(listPetUI.size());
  return 0;
}

void InGameShopPopup::CheckClickedItem(int id, E_ITEM_CATEGORY category) {
  _SKIN_TYPE = category;
  if (category != E_ITEM_CATEGORY::SKIN && category != E_ITEM_CATEGORY::PET) return;
  // A reference, so the assignments below change the selection of the tapped category directly.
  // With skin 3 equipped, a first tap on cell 5 sets it to 3; a second tap on cell 5 clears the
  // mark on 3 and sets it to 5.
  int& sel = category == E_ITEM_CATEGORY::SKIN ? _idClickedSkin : _idClickedPet;
  // With no cells even the fallback index 0 would be out of range, so an empty tab stops here.
  if (CellCount(category) == 0) return;
  if (sel < 0) {
    // The first tap in a tab selects what is worn, whatever cell it hit.
    const int equipped = EquippedId(runtime(), category);
    sel = equipped >= 0 ? equipped : 0;
  } else {
    if (IItemUI* old = Cell(category, sel)) old->DisableClickUI();
    sel = id;
  }
  // Catches a stored equipped id beyond the catalogue: id 7 with 5 cells is logged and becomes 0.
  if (sel >= CellCount(category)) {
    engine::log::Error(engine::Str("InGameShopPopup: item ", sel, " is not in the catalogue; the first is selected"));
    sel = 0;
  }
  // This call also equips a bought item and refreshes Try and Buy through the cell's events. The
  // figure is dressed afterwards in the selection, bought or not, as a preview.
  Cell(category, sel)->SetClickedUI();
  PlayerModelling* figure = playerModelling.get();
  if (!figure) return;
  if (category == E_ITEM_CATEGORY::SKIN) {
    figure->SetupSkin(sel);
  } else {
    figure->SetUpPet(sel);
  }
}

void InGameShopPopup::CheckUsedItem(E_ITEM_CATEGORY category) {
  int* recorded = nullptr;
  if (category == E_ITEM_CATEGORY::SKIN) recorded = &_oldTempSkinUsed;
  if (category == E_ITEM_CATEGORY::PET) recorded = &_oldTempPetUsed;
  if (!recorded) return;
  const int used = EquippedId(runtime(), category);
  if (used < 0) return;
  // The old mark is cleared before the new one is set, so selecting the item already in use ends
  // with its mark on. On the first call the record is -1 and there is nothing to clear.
  if (IItemUI* old = Cell(category, *recorded)) old->DisableUsedUI();
  if (IItemUI* cell = Cell(category, used)) cell->SetUsedUI();
  *recorded = used;
}

// --- Try and Buy

void InGameShopPopup::ShowBtnSupp(const IItem& item) {
  // Try and Buy read this pointer later, so the item has to outlive the selection. A bought item
  // hides both buttons and returns before the shake is restarted.
  _currentItem = &item;
  if (item.IsBought()) {
    SetBtnBoughtItem();
    return;
  }
  if (item.IsLock()) {
    SetBtnLockItem();
  } else if (item.type == E_ITEM_BUY::VIDEO) {
    SetBtnVideoItem();
  } else {
    SetBtnCurrencyItem();
  }
  DoShakeButtonTry();
}

void InGameShopPopup::SetBtnBoughtItem() {
  SetShown(btnTryMe, false);
  SetShown(btnBuyMe, false);
}

// A locked item can be tried but not bought, so only Try is offered.
void InGameShopPopup::SetBtnLockItem() {
  SetShown(btnTryMe, true);
  SetShown(btnBuyMe, false);
}

namespace {

// Shows Buy with the background and icon of one payment kind and hides the other icon, since the
// same button serves both kinds and may still carry the look of the last selection.
void ShowBuyLook(const engine::Ref<engine::Button>& buy, const std::string& background,
                 const engine::Ref<engine::SceneObject>& shownIcon,
                 const engine::Ref<engine::SceneObject>& hiddenIcon) {
  SetShown(buy, true);
  if (engine::Button* b = buy.get()) {
    if (auto* image = b->sceneObject().GetComponent<engine::Image>()) image->SetSprite(background);
  }
  SetShown(shownIcon, true);
  SetShown(hiddenIcon, false);
}

}  // namespace

void InGameShopPopup::SetBtnVideoItem() {
  SetShown(btnTryMe, true);
  ShowBuyLook(btnBuyMe, sprtBgVideoBtnBuyMe, iconVideoBtnBuyMe, iconCurrencyBtnBuyMe);
}

void InGameShopPopup::SetBtnCurrencyItem() {
  SetShown(btnTryMe, true);
  ShowBuyLook(btnBuyMe, sprtBgCurrencyBtnBuyMe, iconCurrencyBtnBuyMe, iconVideoBtnBuyMe);
}

void InGameShopPopup::DoShakeButtonTry() {
  engine::Tweens& tweens = engine::Tweens::Of(runtime());
  // Stops the shake of the previous selection, so quick taps through the cells do not pile up
  // tweens on one icon.
  tweens.KillByTag(kShakeTag);
  engine::Transform* icon = iconTryMe.get();
  if (!icon) return;
  tweens.ShakePosition(*icon, timeShakeBtnTryMe, strengthShakeBtnTryMe, vibratoShakeBtnTryMe, 90.0f, false, true)
      .SetTag(kShakeTag)
      .SetUnscaledTime()
      .OnComplete(*this, [this] {
        // The icon is fetched again because this runs when the first shake ends, by default 2
        // seconds later. The looped sequence carries the same tag, so one KillByTag stops either
        // stage.
        engine::Transform* target = iconTryMe.get();
        if (!target) return;
        engine::Tweens& all = engine::Tweens::Of(runtime());
        engine::TweenSequence repeat = all.CreateSequence();
        repeat.Append(all.ShakePosition(*target, timeShakeBtnTryMe, strengthShakeBtnTryMe, vibratoShakeBtnTryMe, 90.0f,
                                        false, true));
        repeat.SetDelay(timeDelayShakeBtnTryMe).SetLoops(-1).SetTag(kShakeTag).SetUnscaledTime();
        _sequence = repeat;
      });
}

void InGameShopPopup::OfferVideo(const char* placement, const char* requestEvent, const char* completeEvent,
                                 const char* failEvent, std::function<void()> onWatched) {
  // The level is read once and captured, so the request and its outcome are logged under the same
  // level even if the stored one changes during the video.
  const int level = DataManager::User().CurrentLevel();
  eventParams.Clear();
  eventParams.Set("level", level);
  if (requestEvent) AnalyticHelper::LogEvent(requestEvent, level, eventParams);
  const engine::Ref<InGameShopPopup> self(this);
  AdsManager::Instance().ShowRewardedAds(
      [self, level, completeEvent, onWatched = std::move(onWatched)] {
        // The reward runs only if the shop still exists when the video ends; otherwise neither the
        // event nor the callback happens.
        InGameShopPopup* shop = self.get();
        if (!shop) return;
        AnalyticHelper::LogEvent(completeEvent, level, shop->eventParams);
        onWatched();
      },
      [self, level, failEvent](ZKSDK::Advertising::ShowAdsResult result) {
        InGameShopPopup* shop = self.get();
        // Only a missing ad is logged as a failure; other results end the offer silently.
        if (!shop || result != ZKSDK::Advertising::ShowAdsResult::AdsNotAvailable) return;
        AnalyticHelper::LogEvent(failEvent, level, shop->eventParams);
      },
      placement, level, false);
}

void InGameShopPopup::OnBtnTryMe() {
  PlayClick();
  int id = -1;
  switch (_SKIN_TYPE) {
    case E_ITEM_CATEGORY::SKIN: id = _idClickedSkin; break;
    case E_ITEM_CATEGORY::PET: id = _idClickedPet; break;
    case E_ITEM_CATEGORY::WEAPON: id = _idClickedWeapon; break;
    default: break;
  }
  // A category without a selection leaves the id at -1 and ends here, before a trial is set or a
  // video requested.
  if (!_currentItem || id < 0) {
    engine::log::Warning("InGameShopPopup: Try before anything is selected");
    return;
  }
  // Set before the video: a failed video leaves it for the next level anyway.
  GlobalConfig::Instance().SetIdItemShopCharacter(_SKIN_TYPE, id);
  const engine::Ref<InGameShopPopup> self(this);
  OfferVideo("rad_shop_try", "rad_shop_try_request", "rad_shop_try_complete", "rad_shop_try_fail", [self] {
    if (InGameShopPopup* shop = self.get()) shop->OnClaimCompleteTrial();
  });
}

void InGameShopPopup::OnBtnBuyMe() {
  PlayClick();
  const IItem* item = _currentItem;
  if (!item) {
    engine::log::Warning("InGameShopPopup: Buy before anything is selected");
    return;
  }
  // Runs ahead of the checks below, so it also takes effect when the purchase is then refused.
  GlobalConfig::Instance().SetOffTrialItemShopCharacter();
  if (item->IsBought() || item->IsLock()) {
    engine::log::Warning(engine::Str("InGameShopPopup: ", item->itemTypeString(), " cannot be bought now"));
    return;
  }
  const int level = DataManager::User().CurrentLevel();
  if (item->type == E_ITEM_BUY::VIDEO) {
    const engine::Ref<InGameShopPopup> self(this);
    // The item is captured, not read from _currentItem later, so the reward goes to what was
    // chosen when the video was requested.
    OfferVideo("rad_shop_buy", "rad_shop_buy_request", "rad_shop_buy_complete", "rad_shop_buy_fail", [self, item] {
      if (InGameShopPopup* shop = self.get()) shop->OnClaimCompletedBuy(*item);
    });
    return;
  }
  eventParams.Clear();
  eventParams.Set("level", level);
  AnalyticHelper::LogEvent("rad_shop_buy_request", level, eventParams);
  if (item->price < 0) {
    engine::log::Error(engine::Str("InGameShopPopup: ", item->itemTypeString(), " has the price ", item->price,
                                   " in the catalogue; a price below 0 is refused"));
    return;
  }
  const int balance = DataManager::User().Currency();
  // A balance equal to the price is enough. With a price of 100, a balance of 80 opens the offer
  // and tells it 100, while a balance of 100 pays and leaves 0.
  if (balance < item->price) {
    engine::SceneObject* offer = ZKSDK::UI::UIHelper::ShowPopUp(POPUP_NAME::ShowEnoughCurrency);
    if (ShowEnoughCurrency* popup = offer ? offer->GetComponent<ShowEnoughCurrency>() : nullptr) {
      popup->SetPriceWanted(item->price);
    }
    return;
  }
  // The price is taken once, by either branch, and before the item is granted.
  if (TopUI::Exists()) {
    TopUI::Instance().AddCurrency(-item->price);
  } else {
    DataManager::User().SetCurrency(balance - item->price);
  }
  OnClaimCompletedBuy(*item);
}

// Shared end of both payment kinds. The purchase and the equipping are recorded before the scene
// change is requested.
void InGameShopPopup::OnClaimCompletedBuy(const IItem& item) {
  item.SetBought();
  item.SetUsing();
  scene_changes::GotoGame();
}

void InGameShopPopup::OnClaimCompleteTrial() { scene_changes::GotoGame(); }

// --- the tabs

void InGameShopPopup::HideOjectNoBought() {
  if (_SKIN_TYPE != E_ITEM_CATEGORY::HAT && _SKIN_TYPE != E_ITEM_CATEGORY::PET &&
      _SKIN_TYPE != E_ITEM_CATEGORY::WEAPON) {
    return;
  }
  if (PlayerModelling* figure = playerModelling.get()) {
    figure->SetUpPet(EquippedId(runtime(), E_ITEM_CATEGORY::PET));
  }
}

namespace {

void BringPageToFront(const engine::Ref<engine::SceneObject>& scrollView) {
  engine::SceneObject* view = scrollView.get();
  if (!view) return;
  if (engine::Transform* page = view->transform().parent()) page->SetAsLastSibling();
}

}  // namespace

void InGameShopPopup::OnSkinButtonCliecked() {
  PlayClick();
  // A tap on the open tab ends after the click sound; without this the tab would rise by another
  // offset each time.
  if (_SKIN_TYPE == E_ITEM_CATEGORY::SKIN) return;
  HideOjectNoBought();
  BringPageToFront(scvSkin);
  // Passing the remembered id selects the same cell again on return to the tab, or the equipped
  // item if it is still -1.
  CheckClickedItem(_idClickedSkin, E_ITEM_CATEGORY::SKIN);
  if (engine::Transform* rect = rectSkin.get()) {
    engine::Tweens::Of(runtime())
        .LocalMoveAxis(*rect, engine::Axis::Y, rect->localPosition().y + offsetYInTapBtn, timeSlideTapBtn)
        .SetUnscaledTime();
    SlideOutTapBtn(*rect);
  }
}

void InGameShopPopup::OnPetButtonCliecked() {
  PlayClick();
  if (_SKIN_TYPE == E_ITEM_CATEGORY::PET) return;
  HideOjectNoBought();
  BringPageToFront(scvPet);
  CheckClickedItem(_idClickedPet, E_ITEM_CATEGORY::PET);
  if (engine::Transform* rect = rectPet.get()) {
    engine::Tweens::Of(runtime())
        .LocalMoveAxis(*rect, engine::Axis::Y, rect->localPosition().y + offsetYInTapBtn, timeSlideTapBtn)
        .SetUnscaledTime();
    SlideOutTapBtn(*rect);
  }
}

// Lowers the tab raised before and remembers the new one. On the first call there is none to
// lower.
void InGameShopPopup::SlideOutTapBtn(engine::Transform& rect) {
  if (engine::Transform* raised = _rectTemp.get(); raised && raised != &rect) {
    // A rise still under way ends first, so the tab comes back to where it began.
    engine::Tweens::Of(runtime()).KillByTarget(*raised, true);
    // With an offset of 30, a tab that began at 0 and is caught at 12 has been finished to 30, so
    // subtracting gives 0; from 12 it would end at -18.
    engine::Vec3 p = raised->localPosition();
    p.y -= offsetYInTapBtn;
    raised->SetLocalPosition(p);
  }
  _rectTemp = &rect;
}
