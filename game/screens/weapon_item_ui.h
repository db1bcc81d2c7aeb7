#pragma once

#include "game/data/items/i_item.h"
#include "game/screens/i_item_ui.h"

// A shop cell showing a weapon. The shop has no tab of this category, so nothing
// makes these cells for now.
class WeaponItemUI final : public IItemUI {
 public:
  // Keeps its own copy of the item (its state lives in the preference store,
  // so the copy never goes stale) and shows it.
  void Setup(const WeaponItem& item, E_ITEM_CATEGORY category);

 private:
  WeaponItem _item;
};
