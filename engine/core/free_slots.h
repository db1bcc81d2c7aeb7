#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The free indices of a table of reusable slots (tweens, timed sequences): a
// released index is handed out again before the table grows, so a steady
// state allocates nothing. Handles pair an index with the slot's generation,
// which the table bumps on release.
//
//   const std::uint32_t i = free_.Take(slots_.size(), [&] { slots_.emplace_back(); });
//   ...
//   free_.Release(i);
class FreeSlots {
 public:
  // A released index, or else `tableSize` after `grow` has appended that slot.
  template <class Grow>
  std::uint32_t Take(std::size_t tableSize, Grow&& grow) {
    if (!free_.empty()) {
      const std::uint32_t index = free_.back();
      free_.pop_back();
      return index;
    }
    grow();
    return static_cast<std::uint32_t>(tableSize);
  }
  void Release(std::uint32_t index) { free_.push_back(index); }
  // Released indices not yet taken again.
  std::size_t size() const { return free_.size(); }

 private:
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
