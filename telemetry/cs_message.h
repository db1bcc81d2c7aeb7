#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/member_table.h"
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
  // The JSON form with credentials masked, for the log.
  virtual nlohmann::ordered_json ToLoggedJson() const { return ToJson(); }

 protected:
  virtual void WriteFields(nlohmann::ordered_json& out) const = 0;
};

// The base of a kind: its fields written through its member table.
template <class Kind>
class CSMessageOf : public CSMessage {
 protected:
  void WriteFields(nlohmann::ordered_json& out) const override {
    engine::json::WriteMembers(static_cast<const Kind&>(*this), out,
                               [](const auto& field) { return engine::json::WriteValue(field); });
  }
};

// The device's local wall-clock time in milliseconds since 1970 (see clientTime).
std::int64_t LocalEpochMilliseconds();

}  // namespace OSNet
