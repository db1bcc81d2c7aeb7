/*
 * Stores the item first, then shows the cell from its own copy.
 */
#include "game/screens/emoji_item_ui.h"

void EmojiItemUI::Setup(const EmojiItem& item, E_ITEM_CATEGORY category) {
  _item = item;
  SetupCoreUI(_item, category);
}
