#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/items/i_item.h"
#include "game/data/items/item_events.h"

// One cell of the item shop: the item's icon with its marks (selected, used,
// locked), its price tag (a price or a video icon) and a button. The cell
// decides nothing: a tap only raises onEventsBtnClick, and the shop answers by
// calling the Set… operations back on its cells.
//
//   SkinItemUI& cell = *instantiated->GetComponent<SkinItemUI>();
//   cell.Setup(catalogue.skinItems[id], E_ITEM_CATEGORY::SKIN);
//   cell.onEventsBtnClick.AddListener([&](int id, E_ITEM_CATEGORY c) { shop.CheckClickedItem(id, c); });
//
// The marks each operation changes:
//   SetLockUI       used off, selection off, lock on,  price off
//   SetUnlockUI     used off, selection off, lock off, price on (CheckTypeBuy)
//   SetBoughtUI     used off, selection off, lock off, price off
//   SetUsedUI       used on,  lock off, price off
//   DisableUsedUI   used off
//   DisableClickUI  selection off
//   SetClickedUI    selection on, then CheckBought
class IItemUI : public engine::ScriptComponent {
 public:
  EventItem onEventsBtnClick;
  EventUsedItem onEventUsed;
  EventShowBtnSuppItem onEventShowSuppItem;

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::SceneObject> objClicked;
  engine::Ref<engine::SceneObject> objUsed;
  engine::Ref<engine::SceneObject> objLocked;
  engine::Ref<engine::SceneObject> objPriceTag;
  engine::Ref<engine::Text> textPriceTag;
  engine::Ref<engine::SceneObject> icoBuyVideo;
  engine::Ref<engine::Button> btnClick;

  // Remembers the item (which must outlive the cell) and shows it by its
  // state: bought, unlocked (with its price) or locked.
  void SetupCoreUI(const IItem& item, E_ITEM_CATEGORY category);
  void SetLockUI();
  void SetUnlockUI();
  void SetBoughtUI();
  // A video item shows the video icon; a currency item its price in decimal.
  void CheckTypeBuy();
  void SetUsedUI();
  void DisableUsedUI();
  void DisableClickUI();
  void SetClickedUI();
  // A bought item is equipped (onEventUsed); in every case the shop's Try and
  // Buy buttons are refreshed for it (onEventShowSuppItem).
  void CheckBought();
  void ShowBtnSuppItem();
  // The tap: raises onEventsBtnClick with the item's id and category.
  void OnBtnClick();

  // The item shown, or nullptr before SetupCoreUI.
  const IItem* item() const { return _myitem; }
  E_ITEM_CATEGORY category() const { return _category; }
  bool selected() const;
  bool used() const;

 protected:
  void OnCreated() override;

 private:
  const IItem* _myitem = nullptr;
  E_ITEM_CATEGORY _category = E_ITEM_CATEGORY::SKIN;
};
