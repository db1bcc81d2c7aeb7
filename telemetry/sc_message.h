#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "telemetry/i_message.h"

namespace OSNet {

// A server-to-client message. A kind is decoded from the event's JSON object
// (members matched to fields without regard to letter case; unknown members
// ignored; missing ones keep their defaults) and then handled by OnData.
class SCMessage : public IMessage {
 public:
  static constexpr int SUCCESS = 0;
  static constexpr int ERROR = 1;

  int status = SUCCESS;
  std::string message;  // "Success" / "Error"
  std::int64_t timeServer = 0;
  std::string localTimeString;

  virtual void OnData() = 0;
  virtual std::string KindName() const = 0;

  // Fills the fields from a JSON object; false (fields partly filled, the
  // message not to be delivered) when it is not an object or a member has the
  // wrong kind of value.
  bool Decode(const nlohmann::json& object, std::string& error);
  // The decoded fields as JSON, for the log.
  nlohmann::ordered_json ToJson() const;
  // Class name, ": ", message.
  std::string ToString() const { return KindName() + ": " + message; }

 protected:
  // One member, by its lower-cased name; true when the kind has that field.
  // Throws (a JSON type error, std::invalid_argument) on a value of the wrong kind.
  virtual bool ReadField(const std::string& lowerName, const nlohmann::json& value);
  virtual void WriteFields(nlohmann::ordered_json& out) const;
};

}  // namespace OSNet
