#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// Copying between a record's public fields and a name-to-value map. A record
// lists its fields once (`static const FieldTable<T>& Fields()`), which is what
// the copy walks:
//
//   struct Reward { int amount = 0; static const FieldTable<Reward>& Fields(); };
//   ... { static const FieldTable<Reward> t = {Field("amount", &Reward::amount)}; return t; }
//   DictionaryUtils::Decode(reward, map, error);
namespace OSNet {

template <class T>
struct FieldEntry {
  std::string name;
  std::function<void(T&, const nlohmann::json&)> decode;
  std::function<nlohmann::json(const T&)> encode;
};
template <class T>
using FieldTable = std::vector<FieldEntry<T>>;

template <class T>
concept Record = requires { T::Fields(); };

// A list of some element type.
template <class T>
struct IsGenericList : std::false_type {};
template <class E, class A>
struct IsGenericList<std::vector<E, A>> : std::true_type {};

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
    out = static_cast<V>(Number(value));
  } else if constexpr (std::is_same_v<V, std::string>) {
    out = value.is_string() ? value.get<std::string>() : value.dump();
  } else if constexpr (std::is_same_v<V, nlohmann::json>) {
    out = value;
  } else if constexpr (IsGenericList<V>::value) {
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
    for (const auto& field : V::Fields()) {
      if (auto it = value.find(field.name); it != value.end()) field.decode(record, *it);
    }
    out = std::move(record);
  } else {
    // std::map<std::string, X>
    if (!value.is_object()) throw std::invalid_argument("expected an object");
    V map;
    for (const auto& [key, element] : value.items()) Convert(map[key], element);
    out = std::move(map);
  }
}

template <class V>
nlohmann::json Encode(const V& value) {
  if constexpr (Record<V>) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& field : V::Fields()) out[field.name] = field.encode(value);
    return out;
  } else if constexpr (IsGenericList<V>::value) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& element : value) out.push_back(Encode(element));
    return out;
  } else {
    return nlohmann::json(value);
  }
}

}  // namespace dictionary_detail

// One field of record T: its name and the member it copies.
template <class T, class M>
FieldEntry<T> Field(std::string name, M T::*member) {
  return {std::move(name), [member](T& t, const nlohmann::json& v) { dictionary_detail::Convert(t.*member, v); },
          [member](const T& t) { return dictionary_detail::Encode(t.*member); }};
}

class DictionaryUtils {
 public:
  // Fills every field of `target` whose name is a key of `map`: primitives and
  // texts converted to the field's type, records from nested maps, lists
  // element by element. False, naming the field in `error`, when a value cannot
  // be converted; fields before it keep what they received.
  template <Record T>
  static bool Decode(T& target, const nlohmann::json& map, std::string& error) {
    if (!map.is_object()) {
      error = "not a map";
      return false;
    }
    for (const auto& field : T::Fields()) {
      auto it = map.find(field.name);
      if (it == map.end()) continue;
      try {
        field.decode(target, *it);
      } catch (const std::exception& e) {
        error = field.name + ": " + e.what();
        return false;
      }
    }
    return true;
  }

  // A map from field names to values; records become maps, lists of records
  // lists of maps.
  template <Record T>
  static nlohmann::json encode(const T& object) {
    return dictionary_detail::Encode(object);
  }
};

}  // namespace OSNet
