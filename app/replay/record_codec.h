#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/replay/replay_bytes.h"
#include "engine/json/member_table.h"
#include "engine/math/vec3.h"

// The replay file's records, described once: a record lists its members in
// a member table (engine/json/member_table.h), and that table is both its
// layout on disk (the members in table order, nothing between them) and the
// names a reader's error or a playback's divergence report uses. Adding,
// removing or reordering a member changes the layout: bump the format
// version (replay_file.h) when you do.
//
//   struct Ball {
//     engine::Vec3 position;
//     int bounces = 0;
//     static constexpr auto Members() {
//       return std::make_tuple(engine::json::MemberOf("position", &Ball::position),
//                              engine::json::MemberOf("bounces", &Ball::bounces));
//     }
//   };
//   WriteRecord(out, ball);
//   if (!ReadRecord(in, ball)) fail(in.error());    // "bounces: a number does not fit ..."
//   FirstDifference(recorded, played);                // "bounces is 3, the recording has 2"
//
// A member is a bool, a whole or floating-point number, a text, a Vec3, a
// record, or a list, optional, text-keyed map or variant of those. Nesting
// follows the types, never the data, so reading cannot recurse deeper than
// the records are written; texts and lists are bounded by the limits below
// and by the bytes that are left.
namespace app::replay {

// The longest text a record may hold (a remote table's text is a few
// kilobytes) and the most entries of a list or map.
inline constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxEntries = std::size_t{1} << 16;

namespace codec {

template <class T>
struct IsVariant : std::false_type {};
template <class... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};

template <class T>
void Write(ByteWriter& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.Byte(value ? 1 : 0);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    out.Signed(value);
  } else if constexpr (std::is_integral_v<T>) {
    out.Varint(value);
  } else if constexpr (std::is_same_v<T, float>) {
    out.F32(value);
  } else if constexpr (std::is_same_v<T, double>) {
    out.F64(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.Text(value);
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    out.F32(value.x);
    out.F32(value.y);
    out.F32(value.z);
  } else if constexpr (engine::json::IsOptional<T>::value) {
    out.Byte(value ? 1 : 0);
    if (value) Write(out, *value);
  } else if constexpr (engine::json::IsVector<T>::value || engine::json::IsStringMap<T>::value) {
    out.Varint(value.size());
    for (const auto& element : value) {
      if constexpr (engine::json::IsVector<T>::value) {
        Write(out, element);
      } else {
        out.Text(element.first);
        Write(out, element.second);
      }
    }
  } else if constexpr (IsVariant<T>::value) {
    out.Byte(static_cast<std::uint8_t>(value.index()));
    std::visit([&](const auto& held) { Write(out, held); }, value);
  } else {
    static_assert(engine::json::Record<T>, "not a type a replay record can hold");
    engine::json::ForEachMember<T>([&](const auto& member) { Write(out, value.*member.field); });
  }
}

template <class V, std::size_t I = 0>
bool ReadAlternative(ByteReader& in, std::size_t index, V& out);

template <class T>
bool Read(ByteReader& in, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    std::uint8_t b = 0;
    if (!in.Byte(b)) return false;
    if (b > 1) return in.Fail("a yes-or-no value is neither");
    out = b == 1;
    return true;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    std::int64_t v = 0;
    if (!in.Signed(v)) return false;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
      return in.Fail("a number is out of its range");
    }
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    std::uint64_t v = 0;
    if (!in.Varint(v)) return false;
    if (v > std::numeric_limits<T>::max()) return in.Fail("a number is out of its range");
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_same_v<T, float>) {
    return in.F32(out);
  } else if constexpr (std::is_same_v<T, double>) {
    return in.F64(out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return in.Text(out, kMaxTextBytes);
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    return in.F32(out.x) && in.F32(out.y) && in.F32(out.z);
  } else if constexpr (engine::json::IsOptional<T>::value) {
    bool present = false;
    if (!Read(in, present)) return false;
    if (!present) {
      out.reset();
      return true;
    }
    return Read(in, out.emplace());
  } else if constexpr (engine::json::IsVector<T>::value) {
    std::size_t n = 0;
    if (!in.Count(n, kMaxEntries)) return false;
    out.clear();
    for (std::size_t i = 0; i < n; ++i) {
      if (!Read(in, out.emplace_back())) return false;
    }
    return true;
  } else if constexpr (engine::json::IsStringMap<T>::value) {
    std::size_t n = 0;
    if (!in.Count(n, kMaxEntries)) return false;
    out.clear();
    for (std::size_t i = 0; i < n; ++i) {
      std::string key;
      if (!in.Text(key, kMaxTextBytes)) return false;
      // Written in key order: a key out of order or twice is damage.
      if (!out.empty() && !(out.rbegin()->first < key)) return in.Fail("the keys of a map are out of order");
      if (!Read(in, out[std::move(key)])) return false;
    }
    return true;
  } else if constexpr (IsVariant<T>::value) {
    std::uint8_t index = 0;
    if (!in.Byte(index)) return false;
    if (index >= std::variant_size_v<T>) return in.Fail("a value is of no kind this format knows");
    return ReadAlternative(in, index, out);
  } else {
    static_assert(engine::json::Record<T>, "not a type a replay record can hold");
    bool ok = true;
    engine::json::ForEachMember<T>([&](const auto& member) {
      if (ok && !Read(in, out.*member.field)) {
        ok = false;
        in.Within(member.name);
      }
    });
    return ok;
  }
}

template <class V, std::size_t I>
bool ReadAlternative(ByteReader& in, std::size_t index, V& out) {
  if constexpr (I < std::variant_size_v<V>) {
    if (index == I) return Read(in, out.template emplace<I>());
    return ReadAlternative<V, I + 1>(in, index, out);
  } else {
    return false;
  }
}

// A value as a divergence report shows it.
template <class T>
std::string Show(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "yes" : "no";
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return '"' + value + '"';
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    // Appended piece by piece: gcc 12 warns wrongly (-Wrestrict) of "(" + a.
    std::string text = "(";
    text += Show(value.x);
    text += ", ";
    text += Show(value.y);
    text += ", ";
    text += Show(value.z);
    text += ")";
    return text;
  } else {
    return "another value";
  }
}

template <class T>
bool Same(const T& a, const T& b) {
  // Bit for bit: a replay that plays exactly gives the very same floats.
  if constexpr (std::is_same_v<T, float>) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  } else if constexpr (std::is_same_v<T, double>) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
  } else {
    return a == b;
  }
}

// The first place where `played` differs from `recorded`, as
// "<path> is <played>, the recording has <recorded>"; nothing when alike.
template <class T>
std::optional<std::string> Difference(const T& recorded, const T& played, const std::string& path) {
  auto differs = [&](const std::string& what, const std::string& p, const std::string& r) {
    return std::optional<std::string>((what.empty() ? std::string("the value") : what) + " is " + p +
                                      ", the recording has " + r);
  };
  if constexpr (engine::json::Record<T>) {
    std::optional<std::string> found;
    engine::json::ForEachMember<T>([&](const auto& member) {
      if (found) return;
      const std::string inner = path.empty() ? member.name : path + "." + member.name;
      found = Difference(recorded.*member.field, played.*member.field, inner);
    });
    return found;
  } else if constexpr (engine::json::IsOptional<T>::value) {
    if (recorded.has_value() != played.has_value()) {
      return differs(path, played ? "there" : "missing", recorded ? "it" : "none");
    }
    return recorded ? Difference(*recorded, *played, path) : std::nullopt;
  } else if constexpr (engine::json::IsVector<T>::value) {
    for (std::size_t i = 0; i < recorded.size() && i < played.size(); ++i) {
      if (auto found = Difference(recorded[i], played[i], path + "[" + std::to_string(i) + "]")) return found;
    }
    if (recorded.size() != played.size()) {
      return differs(path + " (how many)", std::to_string(played.size()), std::to_string(recorded.size()));
    }
    return std::nullopt;
  } else {
    if (Same(recorded, played)) return std::nullopt;
    return differs(path, Show(played), Show(recorded));
  }
}

}  // namespace codec

template <class R>
void WriteRecord(ByteWriter& out, const R& record) {
  codec::Write(out, record);
}

template <class R>
[[nodiscard]] bool ReadRecord(ByteReader& in, R& record) {
  return codec::Read(in, record);
}

// "<member path> is <played value>, the recording has <recorded value>" for
// the first member, in table order, where the two differ; nothing when they
// are the same bit for bit.
template <class R>
std::optional<std::string> FirstDifference(const R& recorded, const R& played) {
  return codec::Difference(recorded, played, "");
}

}  // namespace app::replay
