#include "content/item_catalogue.h"

#include <string>

#include "content/figure_models.h"
#include "content/item_looks.h"
#include "engine/render/model_sprites.h"
#include "game/data/items/global_config.h"

namespace content {

namespace {

struct Offer {
  int price;
  int require;
  E_ITEM_BUY buy;
};

constexpr const char* kSkinIcon = "skin_";
constexpr const char* kPetIcon = "pet_";
// The icons see the figure as the shop's stage does, a little from its left,
// from the hips up: the hat, the face and the pattern are what tell skins
// apart.
constexpr float kIconYaw = -24.0f;
constexpr float kIconPitch = 8.0f;
constexpr float kSkinIconFrom = -0.3f;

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
  const std::vector<SkinWear>& skinWears = SkinWears();
  catalogue.skinItems.clear();
  for (int id = 0; id < 7; ++id) {
    SkinItem skin = MakeItem<SkinItem>(id, E_ITEM_CATEGORY::SKIN, skins[id], kSkinIcon);
    const SkinWear& wear = skinWears[static_cast<std::size_t>(id) % skinWears.size()];
    skin.material = &wear.menu;
    skin.materialIngame = &wear.fight;
    catalogue.skinItems.push_back(skin);
  }
  const Offer pets[] = {{4300, 0, E_ITEM_BUY::CURRENCY}, {0, 0, E_ITEM_BUY::VIDEO}, {4900, 0, E_ITEM_BUY::CURRENCY}};
  const std::vector<PetWear>& petWears = PetWears();
  catalogue.petItems.clear();
  for (int id = 0; id < 3; ++id) {
    PetItem pet = MakeItem<PetItem>(id, E_ITEM_CATEGORY::PET, pets[id], kPetIcon);
    pet.material = pet.materialIngame = &petWears[static_cast<std::size_t>(id) % petWears.size()].coat;
    catalogue.petItems.push_back(pet);
  }
}

void RegisterItemSprites(engine::Runtime& runtime) {
  engine::ModelSprites& sprites = engine::ModelSprites::Of(runtime);
  const std::vector<SkinWear>& skins = SkinWears();
  for (std::size_t id = 0; id < skins.size(); ++id) {
    engine::ModelSprite sprite;
    sprite.yaw = kIconYaw;
    sprite.pitch = kIconPitch;
    sprite.framedFrom = kSkinIconFrom;
    const figure::Parts body = figures::FighterParts(figures::Fighter::Player, &skins[id].menu);
    figure::AppendShapes(body, engine::Mat4::Identity(), sprite.shapes);
    figure::AppendShapes(figures::OutfitParts(skins[id]), engine::Mat4::Identity(), sprite.shapes, body);
    sprites.Register(kSkinIcon + std::to_string(id), std::move(sprite));
  }
  const std::vector<PetWear>& pets = PetWears();
  for (std::size_t id = 0; id < pets.size(); ++id) {
    engine::ModelSprite sprite;
    sprite.yaw = 2.0f * kIconYaw;
    sprite.pitch = kIconPitch;
    figure::AppendShapes(figures::PetParts(pets[id]), engine::Mat4::Identity(), sprite.shapes);
    sprites.Register(kPetIcon + std::to_string(id), std::move(sprite));
  }
}

}  // namespace content
