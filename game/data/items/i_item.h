#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/items/item_enums.h"

namespace engine {
struct Material;
class PreferenceStore;
}  // namespace engine

// A catalogue item. Its ownership state is stored in the preference store
// under its class name followed by its id ("SkinItem7"): 0 (or absent) not
// owned, 1 unlocked without purchase, 2 bought. The id equals the item's
// position in its catalogue list.
class IItem {
 public:
  std::int32_t id = 0;
  std::int32_t price = 0;
  // Cleared-level count from which the item may be bought.
  std::int32_t require = 0;
  E_ITEM_BUY type = E_ITEM_BUY::CURRENCY;
  E_ITEM_CATEGORY category = E_ITEM_CATEGORY::SKIN;
  // Icon shown in shop cells and popups.
  std::string preview;
  // The skin material outside the fight (home, shop, popups) and in it.
  const engine::Material* material = nullptr;
  const engine::Material* materialIngame = nullptr;

  virtual ~IItem() = default;

  // BOUGHT when stored 2, else UNLOCK when IsUnlock, else LOCK.
  virtual E_ITEM_TYPE GetItemType() const;
  // Calls back true when the item may be bought and its price is below the
  // balance; changes nothing.
  virtual void Buy(const std::function<void(bool)>& callback) const;

  // Builds the state key from the class name and the id; the item keeps its
  // state in `prefs` from then on.
  void Setup(engine::PreferenceStore& prefs);
  const std::string& itemTypeString() const { return _itemTypeString; }
  bool IsLock() const;
  bool IsUnlock() const;
  bool IsBought() const;
  bool IsBuyByVideo() const { return type == E_ITEM_BUY::VIDEO; }
  void SetUnlock() const;
  void SetBought() const;
  // Makes this item the equipped one of its category.
  void SetUsing() const;
  // The equipped id of this item's category (its default when none is stored).
  int GetIDUsing() const;

  // The stored state value (0 when absent).
  int StoredState() const;

 protected:
  virtual const char* ClassName() const = 0;

 private:
  engine::PreferenceStore& Prefs() const;

  std::string _itemTypeString;
  engine::PreferenceStore* _prefs = nullptr;
};

class SkinItem final : public IItem {
 protected:
  const char* ClassName() const override { return "SkinItem"; }
};
class PetItem final : public IItem {
 protected:
  const char* ClassName() const override { return "PetItem"; }
};
class HatItem final : public IItem {
 protected:
  const char* ClassName() const override { return "HatItem"; }
};
class EmojiItem final : public IItem {
 protected:
  const char* ClassName() const override { return "EmojiItem"; }
};
class WeaponItem final : public IItem {
 protected:
  const char* ClassName() const override { return "WeaponItem"; }
};

// The equipped-id key of a category and its default id, or nullptr for a
// value outside the enumeration.
const char* EquippedKeyOf(E_ITEM_CATEGORY category);
int DefaultEquippedIdOf(E_ITEM_CATEGORY category);
