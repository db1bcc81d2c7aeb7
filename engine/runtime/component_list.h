#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Components in creation order, as the runtime's loops visit them, each
// knowing its place through one of its own fields, with a mark per entry for
// the ones a loop should call:
//
//   ComponentList frames(&Component::frameSlot_);
//   frames.Add(c);                              // appended: creation order
//   frames.SetMarked(c, true);                  // c runs now
//   for (std::size_t i = frames.NextMarked(0); i < n; i = frames.NextMarked(i + 1)) frames[i]->...
//   frames.Remove(c);                           // leaves a hole
//   frames.Compact();                           // between frames only
//
// Taking a component out only empties its entry, so indexes stay valid while a
// loop runs, even when a hook adds, removes or marks components; Compact
// squeezes the holes out once they make up half the list. The marks are bits
// beside the entries, so a loop skips unmarked components without touching
// them.
class ComponentList {
 public:
  explicit ComponentList(std::size_t Component::*slot) : slot_(slot) {}

  // Appends `c`, unmarked.
  void Add(Component& c);
  // Empties the entry of `c`, if it has one here.
  void Remove(Component& c) {
    const std::size_t i = c.*slot_;
    if (Holds(i, c)) RemoveAt(i);
  }
  void RemoveAt(std::size_t index);
  // Marks or unmarks the entry of `c`, if it has one here.
  void SetMarked(Component& c, bool marked);
  // The first marked entry at or after `index`, or size() when there is none.
  std::size_t NextMarked(std::size_t index) const;
  void Compact();

  std::size_t size() const { return members_.size(); }
  // The component at `index`, or nullptr for a hole.
  Component* operator[](std::size_t index) const { return members_[index]; }
  std::size_t count() const { return members_.size() - holes_; }
  // Every entry, holes included.
  const std::vector<Component*>& entries() const { return members_; }

 private:
  bool Holds(std::size_t index, const Component& c) const { return index < members_.size() && members_[index] == &c; }

  std::size_t Component::*slot_;
  std::vector<Component*> members_;
  std::vector<std::uint64_t> marks_;  // bit i % 64 of word i / 64 marks entry i
  std::size_t holes_ = 0;
};

}  // namespace engine
