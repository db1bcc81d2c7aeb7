/*
 * Sets the frame rate and the item catalogue up when the object is created, then answers queries
 * about worn and unbought items. Trial ids live only in this object and hide the equipped id in
 * the preference store until they are set back to -1. Items must have been through Setup before
 * their state is asked, so the lists have to be filled before OnCreated runs.
 */
#include "game/data/items/global_config.h"

#include "engine/runtime/frame_pacing.h"
#include "engine/runtime/run_scoped.h"
#include "engine/runtime/runtime.h"
#include "game/data/data_manager.h"
#include "platform/haptics/haptics.h"

void GlobalConfig::OnCreated() {
  ZK_PersistentSingleton::OnCreated();
  engine::FramePacing& pacing = engine::RunScoped<engine::FramePacing>(runtime());
  // The target follows the display but never drops below 60: a rate of 50 gives 60, and 120 stays
  // 120.
  const int refresh = runtime().device().refreshRate;
  pacing.targetFrameRate = refresh < 60 ? 60 : refresh;
  pacing.vSyncCount = 0;
  // The start's one vibration, unless the player has switched vibration off.
  if (!DataManager::Exists() || DataManager::Global().IsVibrate()) platform::Haptics::Of(runtime()).Vibrate();
  SetUpItemSkin();
  SetUpItemPet();
}

// Setup has to come before SetBought, which needs the store and key it sets. Skins added later
// need this called again; enemyItem is not covered.
void GlobalConfig::SetUpItemSkin() {
  for (SkinItem& item : skinItems) item.Setup(runtime().prefs());
  // The starting skin is always owned, on every start.
  if (!skinItems.empty()) skinItems.front().SetBought();
}

void GlobalConfig::SetUpItemPet() {
  for (PetItem& item : petItems) item.Setup(runtime().prefs());
}

int GlobalConfig::GetIdItemShopCharacter(E_ITEM_CATEGORY category) const {
  switch (category) {
    case E_ITEM_CATEGORY::SKIN:
      // Zero is a valid id, so any trial from 0 up counts and only a negative one means none.
      _temp = _idSkinItemTrial >= 0 ? _idSkinItemTrial
                                    : runtime().prefs().GetInt(EquippedKeyOf(category), DefaultEquippedIdOf(category));
      return _temp;
    case E_ITEM_CATEGORY::PET:
      _temp = _idPetItemTrial >= 0 ? _idPetItemTrial
                                   : runtime().prefs().GetInt(EquippedKeyOf(category), DefaultEquippedIdOf(category));
      return _temp;
    default: return _temp;
  }
}

void GlobalConfig::SetOffTrialItemShopCharacter() {
  _idSkinItemTrial = -1;
  _idSWeaponItemTrial = -1;
  _idPetItemTrial = -1;
}

// Writes nothing to the preference store, so a trial does not change the equipped item. Passing -1
// ends the trial of that one category.
void GlobalConfig::SetIdItemShopCharacter(E_ITEM_CATEGORY category, int id) {
  switch (category) {
    case E_ITEM_CATEGORY::SKIN: _idSkinItemTrial = id; break;
    case E_ITEM_CATEGORY::PET: _idPetItemTrial = id; break;
    case E_ITEM_CATEGORY::WEAPON: _idSWeaponItemTrial = id; break;
    default: break;
  }
}

// The result points into the list's own storage, so it must not be kept across a change to that
// vector's size.
IItem* GlobalConfig::GetItemNoBoughtInList(E_ITEM_CATEGORY category) {
  auto firstNotBought = [](auto& list) -> IItem* {
    for (auto& item : list) {
      if (!item.IsBought()) return &item;
    }
    return nullptr;
  };
  if (category == E_ITEM_CATEGORY::SKIN) return firstNotBought(skinItems);
  if (category == E_ITEM_CATEGORY::PET) return firstNotBought(petItems);
  return nullptr;
}

IItem* GlobalConfig::GetItemReward() {
  if (IItem* skin = GetItemNoBoughtInList(E_ITEM_CATEGORY::SKIN)) return skin;
  return GetItemNoBoughtInList(E_ITEM_CATEGORY::PET);
}

IItem* GlobalConfig::GetRandomItemNoBoughtInList(E_ITEM_CATEGORY category) {
  if (category != E_ITEM_CATEGORY::SKIN || skinItems.empty()) return nullptr;
  int first = 0;
  for (int i = 0; i < static_cast<int>(skinItems.size()); ++i) {
    if (!skinItems[static_cast<std::size_t>(i)].IsBought()) {
      first = i;
      break;
    }
  }
  const int count = static_cast<int>(skinItems.size());
  // Nothing follows the last skin, so there would be no position to draw from.
  if (first == count - 1) return nullptr;
  // With five skins and the first unbought at position 2, the draw is between positions 3 and 4.
  return &skinItems[static_cast<std::size_t>(runtime().random().IntRange(first + 1, count))];
}
