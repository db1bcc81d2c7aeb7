/*
 * Stores a copy of the weapon and sets the cell up from that copy.
 */
#include "game/screens/weapon_item_ui.h"

void WeaponItemUI::Setup(const WeaponItem& item, E_ITEM_CATEGORY category) {
  _item = item;
  SetupCoreUI(_item, category);
}
