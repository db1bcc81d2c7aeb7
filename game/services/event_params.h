#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The parameters of an analytics event: names to values, in the order they
// were set (setting a name again replaces its value where it stands).
class EventParams {
 public:
  using Value = std::variant<std::string, std::int64_t, std::int32_t, double, float, bool>;
  using Entry = std::pair<std::string, Value>;

  void Clear() { entries_.clear(); }
  void Set(const std::string& name, Value value) {
    for (auto& e : entries_) {
      if (e.first == name) {
        e.second = std::move(value);
        return;
      }
    }
    entries_.emplace_back(name, std::move(value));
  }
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};
