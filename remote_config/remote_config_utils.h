#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/member_table.h"
#include "engine/json/outside_json.h"
#include "remote_config/json_object.h"
#include "remote_config/json_value_conversion.h"
#include "remote_config/ordered_map.h"

// Conversions from remote JSON texts to records, and small text helpers.
//
//   std::optional<InterAdConfigs> ads = RemoteConfigUtils::CastToClass<InterAdConfigs>(R"({"DelayFirst": 40})");
//
// Types: a record (a member table, see engine/json/member_table.h), a list of
// them (std::vector) or an ordered map of them. Nothing here throws; a text that
// cannot be converted gives nothing.
class RemoteConfigUtils {
 public:
  // A new T from a JSON text. A record is read in two passes over the same
  // text: the JSON object reader fills the members whose JSON kind matches
  // (nested records and lists included), then each member present and not
  // null is revisited leniently, under its own guard:
  //   text     the value's text form (40 -> "40", true -> "True")
  //   decimal  numbers, or strings holding a number
  //   integer  numbers rounded half to even, or strings holding a whole number;
  //            out of the 32-bit range fails
  //   boolean  booleans, numbers (non-zero is true), "True"/"False" in any case
  //   record   the value's text form, when not empty, cast again by this rule
  //   list     left as the reader filled it
  // A member that fails keeps what the first pass gave it. A list or map type
  // is read by the object reader alone (ParseToList for lists). Empty when the
  // text is not JSON or not of T's JSON kind (object, array).
  template <class T>
  [[nodiscard]] static std::optional<T> CastToClass(std::string_view json);

  template <class T>
  static constexpr bool IsGenericList() {
    return engine::json::IsVector<T>::value;
  }
  // The JSON object reader applied to a JSON array text, for a list type T.
  template <class T>
  [[nodiscard]] static std::optional<T> ParseToList(std::string_view json);

  // The text split at `separator`, each piece a decimal; `def` when any piece
  // is not one.
  static std::vector<float> GetFloatArray(std::string_view value, char separator, std::vector<float> def);
  // The text forms of a JSON object's member values, in member order; empty
  // (with a warning) when the text is not a JSON object.
  static std::vector<std::string> GetStringArray(std::string_view value);
  template <class T>
  static T GetObject() {
    return T{};
  }

  // Stored in the preference store under "isSetDefaultRemoteValues": 1 reads
  // true, anything else (or nothing) false; setting writes 1 or 0.
  static bool isSetDefaultRemoteValues();
  static void SetIsSetDefaultRemoteValues(bool value);

 private:
  // Remote texts are outside input: nesting past engine::json::kMaxDepth
  // reads as no JSON at all.
  [[nodiscard]] static json_object::Json Parse(std::string_view json) {
    return engine::json::ParseOutsideOrdered(json);
  }
  template <class T>
  [[nodiscard]] static std::optional<T> FromParsed(const json_object::Json& parsed);
  template <engine::json::Record T>
  static void Revisit(const json_object::Json& object, T& record);
};

template <class T>
std::optional<T> RemoteConfigUtils::CastToClass(std::string_view json) {
  static_assert(engine::json::Record<T> || engine::json::IsVector<T>::value || IsOrderedMap<T>::value,
                "CastToClass makes records, lists and maps");
  const json_object::Json parsed = Parse(json);
  if (parsed.is_discarded()) return std::nullopt;
  return FromParsed<T>(parsed);
}

template <class T>
std::optional<T> RemoteConfigUtils::ParseToList(std::string_view json) {
  static_assert(IsGenericList<T>(), "ParseToList makes lists");
  const json_object::Json parsed = Parse(json);
  if (parsed.is_discarded()) return std::nullopt;
  return FromParsed<T>(parsed);
}

template <class T>
std::optional<T> RemoteConfigUtils::FromParsed(const json_object::Json& parsed) {
  T out = GetObject<T>();
  if (!json_object::Read(parsed, out)) return std::nullopt;
  if constexpr (engine::json::Record<T>) Revisit(parsed, out);
  return out;
}

template <engine::json::Record T>
void RemoteConfigUtils::Revisit(const json_object::Json& object, T& record) {
  // The walk never stops: a member that does not convert keeps its value.
  (void)engine::json::ReadMembers(
      object, record, engine::json::NameMatch::kExact,
      [](auto& field, const std::string&, const json_object::Json& value) {
        if (value.is_null()) return true;
        using M = std::decay_t<decltype(field)>;
        try {
          if constexpr (std::is_same_v<M, std::string>) {
            field = json_value::TextForm(value);
          } else if constexpr (std::is_same_v<M, float>) {
            if (auto v = json_value::ToDecimal(value)) field = *v;
          } else if constexpr (std::is_same_v<M, int>) {
            if (auto v = json_value::ToInteger(value)) field = *v;
          } else if constexpr (std::is_same_v<M, bool>) {
            if (auto v = json_value::ToBoolean(value)) field = *v;
          } else if constexpr (!IsGenericList<M>()) {
            const std::string text = json_value::TextForm(value);
            if (!text.empty()) {
              if (auto v = CastToClass<M>(text)) field = std::move(*v);
            }
          }
        } catch (const std::exception&) {
          // This member keeps what the first pass gave it; the others go on.
        }
        return true;
      },
      [](const std::string&) {});
}
