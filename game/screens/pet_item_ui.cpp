/*
 * Copies the item into the cell first, then builds the display from that copy.
 */
#include "game/screens/pet_item_ui.h"

void PetItemUI::Setup(const PetItem& item, E_ITEM_CATEGORY category) {
  _item = item;
  SetupCoreUI(_item, category);
}
