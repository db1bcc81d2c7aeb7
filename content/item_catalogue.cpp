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
  // Skin 0 is owned from the start. One skin is cheap enough for the first
  // wins; four items, two skins and two pets, cost about what ten levels
  // earn (the lucky wheel pays most of it), so a player who never watches a
  // video has something new to buy every ten levels or so through the first
  // fifty (pebblemoor balance --economy follows it). Skin 2 and pet 1 are
  // paid with a video, and skins 5 and 6 ask for cleared levels, which only
  // the unlock bar and the lucky spin give.
  const Offer skins[] = {{0, 0, E_ITEM_BUY::CURRENCY},    {300, 0, E_ITEM_BUY::CURRENCY},  {0, 0, E_ITEM_BUY::VIDEO},
                         {4000, 0, E_ITEM_BUY::CURRENCY}, {4600, 0, E_ITEM_BUY::CURRENCY}, {0, 3, E_ITEM_BUY::VIDEO},
                         {2500, 5, E_ITEM_BUY::CURRENCY}};
  catalogue.skinItems.clear();
  for (int id = 0; id < 7; ++id) {
    SkinItem skin = MakeItem<SkinItem>(id, E_ITEM_CATEGORY::SKIN, skins[id], "skin_");
    skin.material = &m.skinMenu[static_cast<std::size_t>(id)];
    skin.materialIngame = &m.skinFight[static_cast<std::size_t>(id)];
    catalogue.skinItems.push_back(skin);
  }
  const Offer pets[] = {{4300, 0, E_ITEM_BUY::CURRENCY}, {0, 0, E_ITEM_BUY::VIDEO}, {4900, 0, E_ITEM_BUY::CURRENCY}};
  catalogue.petItems.clear();
  for (int id = 0; id < 3; ++id) {
    PetItem pet = MakeItem<PetItem>(id, E_ITEM_CATEGORY::PET, pets[id], "pet_");
    pet.material = pet.materialIngame = &m.pets[static_cast<std::size_t>(id)];
    catalogue.petItems.push_back(pet);
  }
}

}  // namespace content
