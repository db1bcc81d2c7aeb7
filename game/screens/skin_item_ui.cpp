/*
 * Keeps its own copy of the item and builds the display from it.
 */
#include "game/screens/skin_item_ui.h"

void SkinItemUI::Setup(const SkinItem& item, E_ITEM_CATEGORY category) {
  _item = item;
  SetupCoreUI(_item, category);
}
