#include "engine/runtime/component_index.h"

#include <algorithm>

namespace engine {

void ComponentIndex::Build(List& list, Match matches, const std::vector<Component*>& all) {
  list.matches = matches;
  for (Component* c : all) {
    if (c && matches(*c)) list.members.push_back(c);
  }
}

void ComponentIndex::Add(Component& component) {
  for (List& list : lists_) {
    if (list.matches && list.matches(component)) list.members.push_back(&component);
  }
}

void ComponentIndex::Remove(Component& component) {
  // The lists are short (the types the game looks up are few of a kind), so a
  // search beats asking each list's type test again.
  for (List& list : lists_) {
    auto it = std::find(list.members.begin(), list.members.end(), &component);
    if (it != list.members.end()) list.members.erase(it);
  }
}

}  // namespace engine
