#pragma once

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/json/member_table.h"
#include "platform/socketio/json_append.h"
#include "telemetry/i_message.h"

namespace OSNet {

// A client-to-server message. Its JSON form holds the kind's own fields in
// declaration order (its member table), then `clientTime`; absent texts are
// written as null. A kind derives from CSMessageOf.
class CSMessage : public IMessage {
 public:
  // Milliseconds from 1970-01-01 00:00 to the device's local wall-clock time
  // (local, not UTC), taken when the message is made.
  std::int64_t clientTime;

  CSMessage();

  // Hands the message to the session (NetManager::Send).
  void Send(bool isImportant) const;
  // The kind's class name, for the log.
  virtual std::string KindName() const = 0;
  nlohmann::ordered_json ToJson() const;
  // The text of ToJson, byte for byte as engine::json::Dump writes it, written
  // straight from the fields: what goes on the wire and into the log.
  std::string ToJsonText() const;
  // The JSON form with credentials masked, for the log.
  virtual nlohmann::ordered_json ToLoggedJson() const { return ToJson(); }
  // Its text, for a kind that masks something; none when the log may show
  // ToJsonText as it is.
  virtual std::optional<std::string> MaskedText() const { return std::nullopt; }

 protected:
  virtual void WriteFields(nlohmann::ordered_json& out) const = 0;
  // Appends `"name":value,` for each field.
  virtual void WriteFieldsText(std::string& out) const = 0;
};

namespace cs_message_detail {

// One field's JSON text: the common kinds written directly, the rest (maps,
// records) through their JSON value.
template <class T>
void AppendFieldText(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  } else if constexpr (std::is_same_v<T, std::string>) {
    platform::AppendJsonString(out, value);
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (value) {
      platform::AppendJsonString(out, *value);
    } else {
      out += "null";
    }
  } else {
    platform::AppendJson(out, engine::json::WriteValue(value));
  }
}

}  // namespace cs_message_detail

// The base of a kind: its fields written through its member table.
template <class Kind>
class CSMessageOf : public CSMessage {
 protected:
  void WriteFields(nlohmann::ordered_json& out) const override {
    engine::json::WriteMembers(static_cast<const Kind&>(*this), out,
                               [](const auto& field) { return engine::json::WriteValue(field); });
  }
  void WriteFieldsText(std::string& out) const override {
    engine::json::ForEachMember<Kind>([&](const auto& member) {
      platform::AppendJsonString(out, member.name);
      out += ':';
      cs_message_detail::AppendFieldText(out, static_cast<const Kind&>(*this).*member.field);
      out += ',';
    });
  }
};

// The device's local wall-clock time in milliseconds since 1970 (see clientTime).
std::int64_t LocalEpochMilliseconds();

}  // namespace OSNet
