#include "content/item_catalogue.h"

#include <string>

#include "content/materials.h"
#include "game/data/items/global_config.h"

namespace content {

namespace {

struct Offer {
  int price;
  int require;
  E_ITEM_BUY buy;
};

template <class Item>
Item MakeItem(int id, E_ITEM_CATEGORY category, const Offer& offer, const char* icon) {
  Item item;
  item.id = id;
  item.price = offer.price;
  item.require = offer.require;
  item.type = offer.buy;
  item.category = category;
  item.preview = std::string(icon) + std::to_string(id);
  return item;
}

}  // namespace

void FillCatalogue(GlobalConfig& catalogue) {
  const GameMaterials& m = Materials();
  // Skin 0 is owned from the start. A few are cheap enough for the first wins
  // (the win bonus pays about 100), two are paid with a video, and the last two
  // ask for cleared levels, so the unlock progress and the lucky spin have
  // something left to give.
  const Offer skins[] = {{0, 0, E_ITEM_BUY::CURRENCY},   {300, 0, E_ITEM_BUY::CURRENCY},  {0, 0, E_ITEM_BUY::VIDEO},
                         {600, 0, E_ITEM_BUY::CURRENCY}, {1200, 0, E_ITEM_BUY::CURRENCY}, {0, 3, E_ITEM_BUY::VIDEO},
                         {2500, 5, E_ITEM_BUY::CURRENCY}};
  catalogue.skinItems.clear();
  for (int id = 0; id < 7; ++id) {
    SkinItem skin = MakeItem<SkinItem>(id, E_ITEM_CATEGORY::SKIN, skins[id], "skin_");
    skin.material = &m.skinMenu[static_cast<std::size_t>(id)];
    skin.materialIngame = &m.skinFight[static_cast<std::size_t>(id)];
    catalogue.skinItems.push_back(skin);
  }
  const Offer pets[] = {{500, 0, E_ITEM_BUY::CURRENCY}, {0, 0, E_ITEM_BUY::VIDEO}, {1500, 4, E_ITEM_BUY::CURRENCY}};
  catalogue.petItems.clear();
  for (int id = 0; id < 3; ++id) {
    PetItem pet = MakeItem<PetItem>(id, E_ITEM_CATEGORY::PET, pets[id], "pet_");
    pet.material = pet.materialIngame = &m.pets[static_cast<std::size_t>(id)];
    catalogue.petItems.push_back(pet);
  }
}

}  // namespace content
