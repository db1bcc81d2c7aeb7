#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/items/item_enums.h"

class IItem;

// A small multicast event: listeners added in order, all called on Invoke.
template <class... Args>
class ItemEvent {
 public:
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke(Args... args) const {
    const auto listeners = listeners_;  // a listener may add or remove listeners
    for (const auto& l : listeners) l(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

// A shop cell was tapped: (item id, category).
using EventItem = ItemEvent<std::int32_t, E_ITEM_CATEGORY>;
// A cell equipped its item: (category).
using EventUsedItem = ItemEvent<E_ITEM_CATEGORY>;
// Refresh the shop's Try and Buy buttons for this item.
using EventShowBtnSuppItem = ItemEvent<const IItem&>;
