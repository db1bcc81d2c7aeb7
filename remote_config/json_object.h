#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json/member_table.h"
#include "engine/json/outside_json.h"
#include "remote_config/number_text.h"
#include "remote_config/ordered_map.h"

// The JSON object reader and writer for records (types with a member table),
// lists and ordered maps of them, and the plain member kinds (text, 32-bit
// float, 32-bit int, bool).
//
// Reading fills what matches and leaves the rest alone: a member absent from
// the object, null, or of another JSON kind keeps its value (a JSON string
// never fills a number; 2.5 never fills an integer, 2.0 does). A list is
// replaced by the array's elements that read; an ordered map by the object's
// members, in member order.
//
//   InterAdConfigs ads;
//   json_object::Read(json_object::Json::parse(R"({"DelayFirst": 40})"), ads);
namespace json_object {

// Member order matters (ordered maps, listings), so objects keep theirs.
using Json = engine::json::Ordered;

using engine::json::IsVector;
using engine::json::Record;

// The parsed text when it is a JSON object; empty for anything else (empty
// text, malformed JSON, an array, nesting past engine::json::kMaxDepth...).
[[nodiscard]] inline std::optional<Json> ParseObject(std::string_view text) {
  Json parsed = engine::json::ParseOutsideOrdered(text);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

// False when `json` is of the wrong kind for T as a whole; `out` is then
// unchanged.
template <class T>
[[nodiscard]] bool Read(const Json& json, T& out);

template <class T>
Json Write(const T& value);

// How an object gave a record's member to Read.
enum class Given {
  kValue,       // read into the member
  kAbsent,      // not named by the object, or null: the member keeps its value
  kUnreadable,  // of a JSON kind Read does not take for the member, which keeps its value
};

// Reads `object` into `record` as Read does; then, for each member of T's
// table in table order, calls note(place, member, given, value), where `place`
// counts from 0, `member` is the table entry (its name and field) and `value`
// points at the object's value (null when absent). Returns what Read returns,
// and notes nothing when that is false.
template <Record T, class Note>
[[nodiscard]] bool ReadNoting(const Json& object, T& record, Note&& note);

// What a JSON value must be for Read to take it as a T, as a phrase ("a JSON
// number").
template <class T>
constexpr const char* KindName() {
  if constexpr (std::is_same_v<T, std::string>) return "a JSON string";
  if constexpr (std::is_same_v<T, float>) return "a JSON number";
  if constexpr (std::is_same_v<T, int>) return "a whole JSON number in the 32-bit range";
  if constexpr (std::is_same_v<T, bool>) return "a JSON boolean";
  return "JSON of the member's shape";
}

// --- implementation

template <class K>
[[nodiscard]] bool ReadKey(const std::string& name, K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    key = name;
    return true;
  } else {
    static_assert(std::is_same_v<K, int>, "ordered map keys are texts or ints");
    const auto parsed = number_text::ParseInteger32(name);
    if (parsed) key = *parsed;
    return parsed.has_value();
  }
}

template <class T>
bool Read(const Json& json, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
  } else if constexpr (std::is_same_v<T, float>) {
    if (!json.is_number() || !std::isfinite(json.get<float>())) return false;
    out = json.get<float>();
  } else if constexpr (std::is_same_v<T, int>) {
    if (json.is_number_unsigned()) {
      const auto v = json.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(v);
    } else if (json.is_number_integer()) {
      const auto v = json.get<std::int64_t>();
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
      out = static_cast<int>(v);
    } else if (json.is_number_float()) {
      // 2.0 is a whole number written by hand; 2.5 is not an integer.
      const double v = json.get<double>();
      if (v != std::trunc(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
      out = static_cast<int>(v);
    } else {
      return false;
    }
  } else if constexpr (Record<T>) {
    // A member of the wrong kind keeps its value, and the walk goes on.
    const bool walked = engine::json::ReadMembers(
        json, out, engine::json::NameMatch::kExact,
        [](auto& field, const std::string&, const Json& value) {
          if (!value.is_null()) (void)Read(value, field);
          return true;
        },
        [](const std::string&) {});
    if (!walked) return false;
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return false;
    T elements;
    for (const Json& element : json) {
      typename T::value_type e{};
      if (Read(element, e)) elements.push_back(std::move(e));
    }
    out = std::move(elements);
  } else if constexpr (IsOrderedMap<T>::value) {
    if (!json.is_object()) return false;
    T entries;
    for (const auto& [name, element] : json.items()) {
      typename T::Entry e{};
      // A key met twice ("1" and "01") keeps its first entry.
      if (ReadKey(name, e.first) && Read(element, e.second)) (void)entries.Add(std::move(e.first), std::move(e.second));
    }
    out = std::move(entries);
  } else {
    static_assert(sizeof(T) == 0, "no JSON reading for this type");
  }
  return true;
}

template <Record T, class Note>
bool ReadNoting(const Json& object, T& record, Note&& note) {
  if (!Read(object, record)) return false;
  std::size_t place = 0;
  engine::json::ForEachMember<T>([&](const auto& member) {
    using M = std::decay_t<decltype(record.*member.field)>;
    const auto it = object.find(member.name);
    const Json* value = it == object.end() || it->is_null() ? nullptr : &*it;
    Given given = Given::kAbsent;
    if (value) {
      M probe{};
      given = Read(*value, probe) ? Given::kValue : Given::kUnreadable;
    }
    note(place++, member, given, value);
  });
  return true;
}

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    // Through its shortest text, so 0.1f is written 0.1, not 0.10000000149.
    return Json::parse(number_text::FormatDecimal(value));
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, int>) {
    return Json(value);
  } else if constexpr (Record<T>) {
    Json out = Json::object();
    engine::json::WriteMembers(value, out, [](const auto& field) { return Write(field); });
    return out;
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::array();
    for (const auto& e : value) out.push_back(Write(e));
    return out;
  } else if constexpr (IsOrderedMap<T>::value) {
    Json out = Json::object();
    for (const auto& [key, e] : value) {
      if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
        out[key] = Write(e);
      } else {
        out[std::to_string(key)] = Write(e);
      }
    }
    return out;
  } else {
    static_assert(sizeof(T) == 0, "no JSON writing for this type");
  }
}

}  // namespace json_object
