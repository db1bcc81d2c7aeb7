#pragma once

#include <cstdint>

// Ownership state of an item.
enum class E_ITEM_TYPE : std::int32_t {
  LOCK = 0,    // not owned, level requirement not met: can only be tried
  OPEN = 1,    // declared; never produced
  BOUGHT = 2,  // owned
  UNLOCK = 3,  // not owned, may be bought
};

// How an item is paid for.
enum class E_ITEM_BUY : std::int32_t { CURRENCY = 0, VIDEO = 1 };

enum class E_ITEM_CATEGORY : std::int32_t { SKIN = 0, HAT = 1, PET = 2, EMOJI = 3, WEAPON = 4 };
