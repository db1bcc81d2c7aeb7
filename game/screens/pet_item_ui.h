#pragma once

#include "game/data/items/i_item.h"
#include "game/screens/i_item_ui.h"

// A shop cell showing a pet: the shop's pet tab is made of these.
class PetItemUI final : public IItemUI {
 public:
  // Keeps its own copy of the item (its state lives in the preference store,
  // so the copy never goes stale) and shows it.
  void Setup(const PetItem& item, E_ITEM_CATEGORY category);

 private:
  PetItem _item;
};
