/*
 * Keeps the given hat in _item and passes that to SetupCoreUI with its category.
 */
#include "game/screens/hat_item_ui.h"

void HatItemUI::Setup(const HatItem& item, E_ITEM_CATEGORY category) {
  _item = item;
  SetupCoreUI(_item, category);
}
