#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// The typed values of a preference store, held in memory. Shared by the
// in-memory store and the SQLite store's mirror.
class PreferenceValues {
 public:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  const T* Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }
  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
  void Set(std::string_view key, Value value) { values_.insert_or_assign(std::string(key), std::move(value)); }
  void Erase(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  }
  // Every value, ordered by key: the same store always lists alike.
  std::map<std::string, Value, std::less<>> Sorted() const { return {values_.begin(), values_.end()}; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
};

}  // namespace engine
