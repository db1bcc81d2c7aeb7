/*
 * Keeps each shop item's state as one integer in the preference store, under a key made in Setup,
 * and the equipped id under one key per category. An item with nothing stored is judged by the
 * player's cleared level against its `require`, so it unlocks as levels are cleared without a
 * write.
 */
#include "game/data/items/i_item.h"

#include <cassert>

#include "engine/prefs/preference_store.h"
#include "game/data/user_data_constants.h"

namespace {

// These numbers are saved on the player's device, so changing them would alter the meaning of
// states already stored. 0 stands for nothing stored.
constexpr int kUnlocked = 1;
constexpr int kBought = 2;

}  // namespace

const char* EquippedKeyOf(E_ITEM_CATEGORY category) {
  switch (category) {
    case E_ITEM_CATEGORY::SKIN: return USER_DATA::UsedSkin;
    case E_ITEM_CATEGORY::HAT: return USER_DATA::UsedHat;
    case E_ITEM_CATEGORY::PET: return USER_DATA::UsedPet;
    case E_ITEM_CATEGORY::EMOJI: return USER_DATA::UsedEmoji;
    case E_ITEM_CATEGORY::WEAPON: return USER_DATA::UsedWeapon;
  }
  return nullptr;
}

// -1 means nothing is worn, which hats and pets allow; the other categories start with id 0.
int DefaultEquippedIdOf(E_ITEM_CATEGORY category) {
  switch (category) {
    case E_ITEM_CATEGORY::HAT:
    case E_ITEM_CATEGORY::PET: return -1;
    case E_ITEM_CATEGORY::SKIN:
    case E_ITEM_CATEGORY::EMOJI:
    case E_ITEM_CATEGORY::WEAPON: return 0;
  }
  return -1;
}

void IItem::Setup(engine::PreferenceStore& prefs) {
  // The class name and id form the storage key, so changing either one loses the item's saved
  // state.
  _itemTypeString = ClassName() + std::to_string(id);
  _prefs = &prefs;
}

// The store is borrowed, not owned, and must outlive the item.
engine::PreferenceStore& IItem::Prefs() const {
  assert(_prefs != nullptr && "IItem used before Setup");
  return *_prefs;
}

int IItem::StoredState() const { return Prefs().GetInt(_itemTypeString, 0); }

bool IItem::IsBought() const { return StoredState() == kBought; }

bool IItem::IsUnlock() const {
  const int stored = StoredState();
  if (stored == kBought) return false;
  if (stored != 0) return true;
  // With `require` 5, the item is locked at cleared level 4 and unlocked at 5.
  return Prefs().GetInt(USER_DATA::ClearedLevel, 0) >= require;
}

bool IItem::IsLock() const {
  const int stored = StoredState();
  if (stored == kBought || stored == kUnlocked) return false;
  if (stored != 0) return true;
  return Prefs().GetInt(USER_DATA::ClearedLevel, 0) < require;
}

E_ITEM_TYPE IItem::GetItemType() const {
  if (IsBought()) return E_ITEM_TYPE::BOUGHT;
  return IsUnlock() ? E_ITEM_TYPE::UNLOCK : E_ITEM_TYPE::LOCK;
}

// Only tells the callback whether the purchase may go ahead; it takes no currency and does not
// mark the item bought.
void IItem::Buy(const std::function<void(bool)>& callback) const {
  if (callback) callback(IsUnlock() && price < Prefs().GetInt(USER_DATA::Currency, 0));
}

void IItem::SetUnlock() const { Prefs().SetInt(_itemTypeString, kUnlocked); }
void IItem::SetBought() const { Prefs().SetInt(_itemTypeString, kBought); }

void IItem::SetUsing() const {
  // One key serves the whole category, so this replaces the item equipped before.
  if (const char* key = EquippedKeyOf(category)) Prefs().SetInt(key, id);
}

int IItem::GetIDUsing() const {
  const char* key = EquippedKeyOf(category);
  return key ? Prefs().GetInt(key, DefaultEquippedIdOf(category)) : -1;
}
