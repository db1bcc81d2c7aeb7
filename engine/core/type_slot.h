#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

// Small numbers for C++ types, handed out in order of first use, one count per
// family, so a table indexed by them stays as short as the types it holds:
//
//   struct SystemSlots {};
//   std::size_t slot = TypeSlot<SystemSlots, Physics>();  // the same number every time
//
// They index per-type tables where comparing type_info (a string compare when
// the names are not merged) or a dynamic_cast would cost a lookup each time.
// Numbers depend on the order types are first asked for, so they are never
// stored or compared across processes.
template <class Family>
std::size_t NextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

template <class Family, class T>
std::size_t TypeSlot() {
  static const std::size_t slot = NextTypeSlot<Family>();
  return slot;
}

}  // namespace engine
