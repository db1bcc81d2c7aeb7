#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/member_table.h"
#include "engine/json/outside_json.h"
#include "telemetry/json_number.h"

// Copying between a record's public fields and a name-to-value map, through
// the record's member table (engine/json/member_table.h):
//
//   struct Reward {
//     int amount = 0;
//     static constexpr auto Members() { return std::make_tuple(engine::json::MemberOf("amount", &Reward::amount)); }
//   };
//   DictionaryUtils::Decode(reward, map, error);
namespace OSNet {

using engine::json::Record;

namespace dictionary_detail {

template <class V>
void Convert(V& out, const nlohmann::json& value);

inline double Number(const nlohmann::json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    std::size_t used = 0;
    const double d = std::stod(s, &used);  // throws on no digits
    if (used != s.size()) throw std::invalid_argument("'" + s + "' is not a number");
    return d;
  }
  if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
  throw std::invalid_argument("expected a number");
}

template <class V>
void Convert(V& out, const nlohmann::json& value) {
  if constexpr (std::is_same_v<V, bool>) {
    if (value.is_boolean()) {
      out = value.get<bool>();
    } else if (value.is_number()) {
      out = value.get<double>() != 0.0;
    } else if (value.is_string()) {
      std::string s = value.get<std::string>();
      std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
      if (s != "true" && s != "false") throw std::invalid_argument("'" + s + "' is not a boolean");
      out = s == "true";
    } else {
      throw std::invalid_argument("expected a boolean");
    }
  } else if constexpr (std::is_arithmetic_v<V>) {
    out = CheckedNumberCast<V>(Number(value));
  } else if constexpr (std::is_same_v<V, std::string>) {
    out = value.is_string() ? value.get<std::string>() : engine::json::Dump(value);
  } else if constexpr (std::is_same_v<V, nlohmann::json>) {
    out = value;
  } else if constexpr (engine::json::IsVector<V>::value) {
    if (!value.is_array()) throw std::invalid_argument("expected a list");
    V list;
    for (const auto& element : value) {
      typename V::value_type item{};
      Convert(item, element);
      list.push_back(std::move(item));
    }
    out = std::move(list);
  } else if constexpr (Record<V>) {
    if (!value.is_object()) throw std::invalid_argument("expected an object");
    V record{};
    engine::json::ForEachMember<V>([&](const auto& member) {
      if (auto it = value.find(member.name); it != value.end()) Convert(record.*member.field, *it);
    });
    out = std::move(record);
  } else {
    // std::map<std::string, X>
    if (!value.is_object()) throw std::invalid_argument("expected an object");
    V map;
    for (const auto& [key, element] : value.items()) Convert(map[key], element);
    out = std::move(map);
  }
}

}  // namespace dictionary_detail

class DictionaryUtils {
 public:
  // Fills every field of `target` whose name is a key of `map`: primitives and
  // texts converted to the field's type, records from nested maps, lists
  // element by element. False, naming the field in `error`, when a value cannot
  // be converted; fields before it keep what they received.
  template <Record T>
  [[nodiscard]] static bool Decode(T& target, const nlohmann::json& map, std::string& error) {
    if (!map.is_object()) {
      error = "not a map";
      return false;
    }
    bool ok = true;
    engine::json::ForEachMember<T>([&](const auto& member) {
      if (!ok) return;
      auto it = map.find(member.name);
      if (it == map.end()) return;
      try {
        dictionary_detail::Convert(target.*member.field, *it);
      } catch (const std::exception& e) {
        error = std::string(member.name) + ": " + e.what();
        ok = false;
      }
    });
    return ok;
  }

  // A map from field names to values, in table order; records become maps,
  // lists of records lists of maps.
  template <Record T>
  static engine::json::Ordered encode(const T& object) {
    return engine::json::WriteValue(object);
  }
};

}  // namespace OSNet
