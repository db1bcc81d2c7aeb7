#pragma once

#include <tuple>
#include <type_traits>
#include <vector>

#include "remote_config/ordered_map.h"

// Records that the remote configuration reads from JSON describe their public
// members in a member table, the stand-in for reflection:
//
//   struct InterAdConfigs {
//     bool Enable = true;
//     static constexpr auto Members() { return std::make_tuple(MemberOf("Enable", &InterAdConfigs::Enable)); }
//   };
//
// The JSON member names are the table's names, matched exactly.

template <class R, class M>
struct Member {
  const char* name;
  M R::*field;
};

template <class R, class M>
constexpr Member<R, M> MemberOf(const char* name, M R::*field) {
  return {name, field};
}

// A record: a type with a member table.
template <class T>
concept Record = requires { T::Members(); };

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

// Calls f(member) for each entry of R's member table, in table order.
template <Record R, class F>
constexpr void ForEachMember(F&& f) {
  std::apply([&](const auto&... member) { (f(member), ...); }, R::Members());
}
