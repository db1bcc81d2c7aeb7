/*
 * Stores each component's index in the component itself, and uses that index to address its mark
 * bit. Adding and removing never shift other entries; only Compact renumbers them. Holes carry no
 * mark, so a marked walk meets live components only.
 */
#include "engine/runtime/component_list.h"

#include <bit>

namespace engine {

namespace {
constexpr std::size_t kBits = 64;
constexpr std::uint64_t Bit(std::size_t index) { return std::uint64_t{1} << (index % kBits); }
}  // namespace

void ComponentList::Add(Component& c) {
  c.*slot_ = members_.size();
  members_.push_back(&c);
  // The 65th entry brings the second word, zeroed, so new entries start unmarked.
  if (marks_.size() * kBits < members_.size()) marks_.push_back(0);
}

// The entry must be live, or holes_ counts it twice.
void ComponentList::RemoveAt(std::size_t index) {
  members_[index] = nullptr;
  marks_[index / kBits] &= ~Bit(index);
  ++holes_;
}

void ComponentList::SetMarked(Component& c, bool marked) {
  const std::size_t i = c.*slot_;
  // Removal leaves the component's old index in its field.
  if (!Holds(i, c)) return;
  if (marked) {
    marks_[i / kBits] |= Bit(i);
  } else {
    marks_[i / kBits] &= ~Bit(i);
  }
}

std::size_t ComponentList::NextMarked(std::size_t index) const {
  std::size_t word = index / kBits;
  if (word >= marks_.size()) return members_.size();
  // The bits below `index` in its own word are behind the caller already.
  std::uint64_t bits = marks_[word] & (~std::uint64_t{0} << (index % kBits));
  while (bits == 0) {
    if (++word >= marks_.size()) return members_.size();
    bits = marks_[word];
  }
  // From index 70, a mark at 75 is bit 11 of word 1: 64 + 11.
  return word * kBits + static_cast<std::size_t>(std::countr_zero(bits));
}

void ComponentList::Compact() {
  // Holes are cheap to skip; squeezing them out renumbers every entry.
  if (holes_ <= 64 || holes_ * 2 <= members_.size()) return;
  // Rounded up: 70 kept entries need (70 + 63) / 64 = 2 words.
  std::vector<std::uint64_t> marks((members_.size() - holes_ + kBits - 1) / kBits, 0);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < members_.size(); ++i) {
    Component* c = members_[i];
    if (!c) continue;
    if (marks_[i / kBits] & Bit(i)) marks[kept / kBits] |= Bit(kept);
    c->*slot_ = kept;
    // kept never exceeds i, so no unread entry is overwritten.
    members_[kept++] = c;
  }
  members_.resize(kept);
  marks_ = std::move(marks);
  holes_ = 0;
}

}  // namespace engine
