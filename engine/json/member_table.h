#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// Records mapped to and from JSON objects through a member table, the
// stand-in for reflection. A record lists its public members once:
//
//   struct Reward {
//     int amount = 0;
//     std::optional<std::string> note;
//     static constexpr auto Members() {
//       return std::make_tuple(engine::json::MemberOf("amount", &Reward::amount),
//                              engine::json::MemberOf("note", &Reward::note));
//     }
//   };
//
// The table fixes the JSON names and the output order. How a value converts is
// up to the caller: the walkers below hand each member's field to a converter,
// so one table serves readers with different rules (strict kinds, lenient
// texts, per-member guards). Input is parsed JSON, so size and depth limits are
// applied when the text is parsed, before any record is touched.
namespace engine::json {

// Objects written in member-table order.
using Ordered = nlohmann::ordered_json;

template <class R, class M>
struct Member {
  const char* name;
  M R::*field;
};

// A member of R (or of a base of R: the table of a derived record may list
// its base's members too).
template <class R, class M>
constexpr Member<R, M> MemberOf(const char* name, M R::*field) {
  return {name, field};
}

// A record: a type with a member table.
template <class T>
concept Record = requires {
  T::Members();
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

// Calls f(member) for each entry of R's member table, in table order.
template <Record R, class F>
constexpr void ForEachMember(F&& f) {
  std::apply([&](const auto&... member) { (f(member), ...); }, R::Members());
}

// The number of members in R's table.
template <Record R>
constexpr std::size_t MemberCount() {
  return std::tuple_size_v<decltype(R::Members())>;
}

// The place of `field` in R's member table (0 for the first member); the
// table's size when R does not list it.
template <Record R, class M>
constexpr std::size_t PlaceOf(M R::*field) {
  std::size_t place = 0;
  std::size_t found = MemberCount<R>();
  ForEachMember<R>([&](const auto& member) {
    if constexpr (std::is_same_v<decltype(member.field), M R::*>) {
      if (found == MemberCount<R>() && member.field == field) found = place;
    }
    ++place;
  });
  return found;
}

// Some of a record's members, by their place in its member table (which may
// hold at most 32): the members an outside object left out, for instance.
// Empty until members are added, so a record may hold one as a plain member
// (a table's size is not known inside the record's own definition).
class MemberSet {
 public:
  static constexpr std::size_t kMaxMembers = 32;

  constexpr void Add(std::size_t place) { bits_ |= Bit(place); }
  constexpr bool Has(std::size_t place) const { return (bits_ & Bit(place)) != 0; }
  template <Record R, class M>
  constexpr void Add(M R::*field) {
    static_assert(MemberCount<R>() <= kMaxMembers);
    Add(PlaceOf(field));
  }
  template <Record R, class M>
  constexpr bool Has(M R::*field) const {
    static_assert(MemberCount<R>() <= kMaxMembers);
    return Has(PlaceOf(field));
  }
  constexpr bool empty() const { return bits_ == 0; }
  bool operator==(const MemberSet&) const = default;

 private:
  static constexpr std::uint32_t Bit(std::size_t place) {
    return place < kMaxMembers ? std::uint32_t{1} << place : std::uint32_t{0};
  }
  std::uint32_t bits_ = 0;
};

// How JSON member names meet table names. Messages from the log server may
// write `timeServer` as `timeserver` or `TimeServer`.
enum class NameMatch { kExact, kIgnoreCase };

inline bool SameName(std::string_view a, std::string_view b, NameMatch match) {
  if (match == NameMatch::kExact) return a == b;
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Calls f(record.*member.field) for the member of R named `name`; false when
// R has no such member. The first match in table order wins.
template <Record R, class F>
[[nodiscard]] bool WithMember(R& record, std::string_view name, NameMatch match, F&& f) {
  bool found = false;
  ForEachMember<R>([&](const auto& member) {
    if (found || !SameName(name, member.name, match)) return;
    found = true;
    f(record.*member.field);
  });
  return found;
}

// Reads a JSON object into `record` key by key, in the object's member order.
// A key naming a member goes to read(field, key, value), which converts the
// value and returns false to stop the walk; any other key goes to
// unknown(key). False when `object` is not an object or read stopped.
template <Record R, class Json, class Read, class Unknown>
[[nodiscard]] bool ReadMembers(const Json& object, R& record, NameMatch match, Read&& read, Unknown&& unknown) {
  if (!object.is_object()) return false;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    const Json& value = it.value();
    bool keepGoing = true;
    const bool known = WithMember(record, key, match, [&](auto& field) { keepGoing = read(field, key, value); });
    if (!known) unknown(key);
    if (!keepGoing) return false;
  }
  return true;
}

// Writes write(field) under each member's name into `out`, in table order.
template <Record R, class Write>
void WriteMembers(const R& record, Ordered& out, Write&& write) {
  ForEachMember<R>([&](const auto& member) { out[member.name] = write(record.*member.field); });
}

// A value's plain JSON form: an empty optional is null, a record an object in
// table order, a list an array, a text-keyed map an object; anything else as
// the JSON library writes it.
template <class T>
Ordered WriteValue(const T& value) {
  if constexpr (IsOptional<T>::value) {
    return value ? WriteValue(*value) : Ordered();
  } else if constexpr (Record<T>) {
    Ordered out = Ordered::object();
    WriteMembers(value, out, [](const auto& field) { return WriteValue(field); });
    return out;
  } else if constexpr (IsVector<T>::value) {
    Ordered out = Ordered::array();
    for (const auto& element : value) out.push_back(WriteValue(element));
    return out;
  } else if constexpr (IsStringMap<T>::value) {
    Ordered out = Ordered::object();
    for (const auto& [key, element] : value) out[key] = WriteValue(element);
    return out;
  } else {
    return Ordered(value);
  }
}

// The strict conversion: texts only from strings, booleans only from
// booleans, numbers only from numbers. False (and `out` unchanged) for a value
// of another JSON kind.
template <class T, class Json>
[[nodiscard]] bool ReadExactKind(const Json& value, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return false;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return false;
  } else {
    static_assert(std::is_arithmetic_v<T>, "ReadExactKind reads texts, booleans and numbers");
    if (!value.is_number()) return false;
  }
  out = value.template get<T>();
  return true;
}

}  // namespace engine::json
