/*
 * Turns a JSON object into message fields and back. Decode passes each non-null member to the
 * virtual ReadField, where a derived kind tries its own names first and then falls back to this
 * base; WriteFields does the reverse for output.
 */
#include "telemetry/sc_message.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace OSNet {

bool SCMessage::Decode(const nlohmann::json& object, std::string& error) {
  if (!object.is_object()) {
    error = "the message is not a JSON object";
    return false;
  }
  for (const auto& [name, value] : object.items()) {
    std::string lower = name;
    // ReadField compares lower-case names, so "timeServer" is looked up as "timeserver". The
    // unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (value.is_null()) continue;  // a null member keeps the default
    try {
      // The result is ignored: false only means an unknown member.
      ReadField(lower, value);
    } catch (const std::exception& e) {
      error = "member '" + name + "': " + e.what();
      return false;
    }
  }
  return true;
}

bool SCMessage::ReadField(const std::string& name, const nlohmann::json& v) {
  if (name == "status") return v.get_to(status), true;
  if (name == "message") return v.get_to(message), true;
  if (name == "timeserver") return v.get_to(timeServer), true;
  if (name == "localtimestring") return v.get_to(localTimeString), true;
  return false;
}

void SCMessage::WriteFields(nlohmann::ordered_json& out) const {
  out["status"] = status;
  out["message"] = message;
  out["timeServer"] = timeServer;
  out["localTimeString"] = localTimeString;
}

nlohmann::ordered_json SCMessage::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  WriteFields(out);
  return out;
}

}  // namespace OSNet
