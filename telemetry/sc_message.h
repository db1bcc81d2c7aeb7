#pragma once

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/json/member_table.h"
#include "telemetry/dictionary_utils.h"
#include "telemetry/i_message.h"
#include "telemetry/json_number.h"

namespace OSNet {

// A server-to-client message. A kind is decoded from the event's JSON object
// (members matched to fields without regard to letter case; unknown members
// ignored; missing or null ones keep their defaults) and then handled by
// OnData. A kind with fields of its own derives from SCMessageOf and lists
// them, then the common ones, in its member table.
class SCMessage : public IMessage {
 public:
  static constexpr int SUCCESS = 0;
  static constexpr int ERROR = 1;

  int status = SUCCESS;
  std::string message;  // "Success" / "Error"
  std::int64_t timeServer = 0;
  std::string localTimeString;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("status", &SCMessage::status), MemberOf("message", &SCMessage::message),
                           MemberOf("timeServer", &SCMessage::timeServer),
                           MemberOf("localTimeString", &SCMessage::localTimeString));
  }

  virtual void OnData() = 0;
  virtual std::string KindName() const = 0;

  // Fills the fields from a JSON object; false (fields partly filled, the
  // message not to be delivered) when it is not an object or a member has the
  // wrong kind of value.
  [[nodiscard]] bool Decode(const nlohmann::json& object, std::string& error);
  // The decoded fields as JSON, for the log.
  nlohmann::ordered_json ToJson() const;
  // Class name, ": ", message.
  std::string ToString() const { return KindName() + ": " + message; }

 protected:
  // The kind's fields from the object's members; false with `error` naming
  // the member whose value has the wrong kind.
  [[nodiscard]] virtual bool DecodeFields(const nlohmann::json& object, std::string& error) {
    return DecodeKind(*this, object, error);
  }
  // The kind's fields in member-table order.
  virtual void WriteFields(nlohmann::ordered_json& out) const { WriteKind(*this, out); }

  template <class Kind>
  [[nodiscard]] static bool DecodeKind(Kind& kind, const nlohmann::json& object, std::string& error);
  template <class Kind>
  static void WriteKind(const Kind& kind, nlohmann::ordered_json& out);

 private:
  // A member value into a field: records by DictionaryUtils, free-form maps
  // must be objects, everything else by the JSON library's own conversion.
  // Throws (a JSON type error, std::invalid_argument) on a value of the wrong kind.
  template <class Field>
  static void ReadValue(Field& field, const nlohmann::json& value);
};

// The base of a kind with a member table of its own.
template <class Kind>
class SCMessageOf : public SCMessage {
 protected:
  [[nodiscard]] bool DecodeFields(const nlohmann::json& object, std::string& error) override {
    return DecodeKind(static_cast<Kind&>(*this), object, error);
  }
  void WriteFields(nlohmann::ordered_json& out) const override { WriteKind(static_cast<const Kind&>(*this), out); }
};

template <class Field>
void SCMessage::ReadValue(Field& field, const nlohmann::json& value) {
  if constexpr (engine::json::Record<Field>) {
    std::string error;
    Field decoded;
    if (!DictionaryUtils::Decode(decoded, value, error)) throw std::invalid_argument(error);
    field = decoded;
  } else if constexpr (std::is_same_v<Field, nlohmann::json>) {
    if (!value.is_object()) throw std::invalid_argument("not an object");
    field = value;
  } else if constexpr (std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>) {
    // A server number outside the field's range has no defined conversion.
    field = NumberAs<Field>(value);
  } else {
    value.get_to(field);
  }
}

template <class Kind>
bool SCMessage::DecodeKind(Kind& kind, const nlohmann::json& object, std::string& error) {
  return engine::json::ReadMembers(
      object, kind, engine::json::NameMatch::kIgnoreCase,
      [&error](auto& field, const std::string& name, const nlohmann::json& value) {
        if (value.is_null()) return true;  // a null member keeps the default
        try {
          ReadValue(field, value);
        } catch (const std::exception& e) {
          error = "member '" + name + "': " + e.what();
          return false;
        }
        return true;
      },
      [](const std::string&) {});
}

template <class Kind>
void SCMessage::WriteKind(const Kind& kind, nlohmann::ordered_json& out) {
  engine::json::WriteMembers(kind, out, [](const auto& field) { return engine::json::WriteValue(field); });
}

}  // namespace OSNet
