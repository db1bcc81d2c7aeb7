/*
 * Fixes the outer steps of decoding and encoding, the object check and the empty object, and
 * leaves the fields to the virtual DecodeFields and WriteFields.
 */
#include "telemetry/sc_message.h"

namespace OSNet {

bool SCMessage::Decode(const nlohmann::json& object, std::string& error) {
  if (!object.is_object()) {
    error = "the message is not a JSON object";
    return false;
  }
  return DecodeFields(object, error);
}

nlohmann::ordered_json SCMessage::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  WriteFields(out);
  return out;
}

}  // namespace OSNet
