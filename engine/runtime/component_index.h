#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/type_slot.h"
#include "engine/scene/component.h"

namespace engine {

// The runtime's lists of components by type, behind FindAll and FindFirst.
//
//   const auto& enemies = index.Of<EnemyController>(allComponents);  // built on the first query
//   index.Add(c);     // every component, as it is registered
//   index.Remove(c);  // every component, as it is destroyed
//
// A type's list is made by one scan of every component the first time the
// type is asked for, and kept up to date by Add and Remove from then on, so a
// query costs nothing but the list's length. A list holds exactly the
// components a scan with dynamic_cast would find, in creation order: Add is
// only ever called for the newest component, and Remove keeps the rest in
// place. A component is matched by its complete type, so Add must run after
// its constructor has finished.
class ComponentIndex {
 public:
  // The components that are a T, in creation order; `all` (holes allowed) is
  // scanned only to build the list on the first query for T.
  template <class T>
  const std::vector<Component*>& Of(const std::vector<Component*>& all) {
    const std::size_t slot = TypeSlot<ComponentIndex, T>();
    if (slot >= lists_.size()) lists_.resize(slot + 1);
    List& list = lists_[slot];
    if (!list.matches) Build(list, &IsA<T>, all);
    return list.members;
  }

  void Add(Component& component);
  // Takes the component out of every list it is in, before it is deleted.
  void Remove(Component& component);

 private:
  using Match = bool (*)(Component&);

  struct List {
    Match matches = nullptr;  // null until the type is first asked for
    std::vector<Component*> members;
  };

  template <class T>
  static bool IsA(Component& c) {
    return c.Is<T>();
  }

  static void Build(List& list, Match matches, const std::vector<Component*>& all);

  // By the type's slot: types queried anywhere in the process are numbered,
  // and each runtime's index only grows to the highest slot it was asked for.
  std::vector<List> lists_;
};

}  // namespace engine
