#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/singleton/zk_singletons.h"
#include "game/data/items/i_item.h"

// The item catalogue: owns the skin and pet lists (filled by the start scene),
// sets their states up at start, answers which id the character wears now
// (honouring a trial from the shop), and picks items for rewards.
class GlobalConfig : public ZKSDK::Singleton::ZK_PersistentSingleton<GlobalConfig> {
 public:
  bool IsOpenedGame = false;
  std::vector<std::string> bgSprites;
  // Element 0 is the starting skin; ids equal positions.
  std::vector<SkinItem> skinItems;
  std::vector<PetItem> petItems;
  std::vector<SkinItem> enemyItem;
  std::vector<EmojiItem> emojEnemyItems;

  void SetUpItemSkin();
  void SetUpItemPet();
  // The trial id if one is set, else the equipped id; for a category other than
  // skin and pet, the id the previous skin or pet query returned.
  int GetIdItemShopCharacter(E_ITEM_CATEGORY category) const;
  void SetOffTrialItemShopCharacter();
  void SetIdItemShopCharacter(E_ITEM_CATEGORY category, int id);
  // The first skin not bought, else the first pet not bought, else nullptr.
  IItem* GetItemReward();
  IItem* GetItemNoBoughtInList(E_ITEM_CATEGORY category);
  // A skin after the first one not yet bought (whatever its own state), or
  // nullptr when that first one is the last skin.
  IItem* GetRandomItemNoBoughtInList(E_ITEM_CATEGORY category);

 protected:
  void OnCreated() override;

 private:
  std::int32_t _idSkinItemTrial = -1;
  std::int32_t _idSWeaponItemTrial = -1;
  std::int32_t _idPetItemTrial = -1;
  // The last skin or pet id GetIdItemShopCharacter answered.
  mutable std::int32_t _temp = -1;
};
