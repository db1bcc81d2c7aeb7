#pragma once

#include "game/data/items/i_item.h"
#include "game/screens/i_item_ui.h"

// A shop cell showing an emoji. The shop has no tab of this category, so nothing
// makes these cells for now.
class EmojiItemUI final : public IItemUI {
 public:
  // Keeps its own copy of the item (its state lives in the preference store,
  // so the copy never goes stale) and shows it.
  void Setup(const EmojiItem& item, E_ITEM_CATEGORY category);

 private:
  EmojiItem _item;
};
