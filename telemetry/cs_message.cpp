/*
 * Stamps each message with local time and builds its JSON as a value, for the offline queue, or as
 * text, for the wire.
 */
#include "telemetry/cs_message.h"

#include <chrono>

#include "engine/runtime/runtime.h"
#include "telemetry/net_manager.h"

namespace OSNet {

std::int64_t LocalEpochMilliseconds() {
  const auto utc =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const engine::Runtime* rt = engine::Runtime::TryGet();
  // An offset of 330 minutes adds 19,800,000 ms; without a runtime the result is plain UTC.
  const std::int64_t offsetMinutes = rt ? rt->device().utcOffsetMinutes : 0;
  return utc + offsetMinutes * 60'000;
}

// Taken at construction, so a queued message keeps its original time.
CSMessage::CSMessage() : clientTime(LocalEpochMilliseconds()) {}

void CSMessage::Send(bool isImportant) const { NetManager::Instance().Send(GetEvent(), *this, isImportant); }

nlohmann::ordered_json CSMessage::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  WriteFields(out);
  out["clientTime"] = clientTime;
  return out;
}

std::string CSMessage::ToJsonText() const {
  std::string out = "{";
  WriteFieldsText(out);
  // WriteFieldsText ends each field with a comma, so this key follows directly.
  out += "\"clientTime\":";
  cs_message_detail::AppendFieldText(out, clientTime);
  out += '}';
  return out;
}

}  // namespace OSNet
