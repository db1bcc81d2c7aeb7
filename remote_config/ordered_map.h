#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

// A map that keeps its entries in the order they were added and is read both
// by key and by position (the reward-video table pays "the k-th entry").
// Lookups are linear: these tables hold a handful of entries.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  // Adds the entry unless the key is already present; false (and nothing
  // changed) when it is.
  [[nodiscard]] bool Add(K key, V value) {
    if (Contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  // The value under `key`, or nullptr.
  const V* Find(const K& key) const {
    for (const Entry& e : entries_) {
      if (e.first == key) return &e.second;
    }
    return nullptr;
  }
  // The entry at `position` (0 = first added); position < Count().
  const Entry& At(std::size_t position) const { return entries_.at(position); }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};
