/*
 * Turns an item's state into the marks of one shop cell and passes taps out as events. SetupCoreUI
 * has to run first, since the price, purchase and tap code all read the item pointer it keeps. A
 * tap changes no mark by itself: OnBtnClick reports the id and category, and the listener answers
 * with SetClickedUI, which goes on through CheckBought to equip a bought item and announce it.
 */
#include "game/screens/i_item_ui.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/screen_helpers.h"
#include "game/services/sound_manager.h"

namespace {

bool IsShown(const engine::Ref<engine::SceneObject>& object) {
  const engine::SceneObject* o = object.get();
  return o != nullptr && o->activeSelf();
}

}  // namespace

void IItemUI::OnCreated() { WireButton(btnClick, *this, &IItemUI::OnBtnClick, "cell"); }

void IItemUI::SetupCoreUI(const IItem& item, E_ITEM_CATEGORY category) {
  _myitem = &item;
  _category = category;
  if (engine::Image* icon = imgIcon.get()) {
    // The preview is a picture of the item itself, in its own colours.
    icon->SetSprite(item.preview);
    icon->SetColor(engine::Color::White());
  }
  switch (item.GetItemType()) {
    // A bought item starts without the used mark even when it is the equipped one; that mark comes
    // from SetUsedUI alone.
    case E_ITEM_TYPE::BOUGHT: SetBoughtUI(); break;
    case E_ITEM_TYPE::UNLOCK: SetUnlockUI(); break;
    default: SetLockUI(); break;
  }
}

void IItemUI::SetLockUI() {
  SetShown(objUsed, false);
  SetShown(objClicked, false);
  SetShown(objLocked, true);
  SetShown(objPriceTag, false);
}

void IItemUI::SetUnlockUI() {
  SetShown(objUsed, false);
  SetShown(objClicked, false);
  SetShown(objLocked, false);
  SetShown(objPriceTag, true);
  CheckTypeBuy();
}

void IItemUI::SetBoughtUI() {
  SetShown(objUsed, false);
  SetShown(objClicked, false);
  SetShown(objLocked, false);
  SetShown(objPriceTag, false);
}

void IItemUI::CheckTypeBuy() {
  if (!_myitem) return;
  const bool video = _myitem->type == E_ITEM_BUY::VIDEO;
  SetShown(icoBuyVideo, video);
  if (engine::Text* price = textPriceTag.get()) {
    price->sceneObject().SetActive(!video);
    // The number is written for a currency item only; a video item hides the text and leaves the
    // old value in it.
    if (!video) price->SetNumber(_myitem->price);
  }
}

void IItemUI::SetUsedUI() {
  SetShown(objUsed, true);
  SetShown(objLocked, false);
  SetShown(objPriceTag, false);
}

void IItemUI::DisableUsedUI() { SetShown(objUsed, false); }

void IItemUI::DisableClickUI() { SetShown(objClicked, false); }

void IItemUI::SetClickedUI() {
  SetShown(objClicked, true);
  CheckBought();
}

void IItemUI::CheckBought() {
  if (!_myitem) return;
  if (_myitem->IsBought()) {
    // SetUsing comes before the event because the shop's listener looks up the equipped id again
    // to decide which cell gets the used mark.
    _myitem->SetUsing();
    onEventUsed.Invoke(_category);
  }
  ShowBtnSuppItem();
}

void IItemUI::ShowBtnSuppItem() {
  if (_myitem) onEventShowSuppItem.Invoke(*_myitem);
}

void IItemUI::OnBtnClick() {
  SoundManager::Instance().PlayGameButton();
  if (!_myitem) {
    engine::log::Warning(engine::Str("IItemUI on ", sceneObject().name(), ": tapped before it shows an item"));
    return;
  }
  onEventsBtnClick.Invoke(_myitem->id, _category);
}

bool IItemUI::selected() const { return IsShown(objClicked); }
bool IItemUI::used() const { return IsShown(objUsed); }
