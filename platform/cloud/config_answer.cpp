#include "platform/cloud/config_answer.h"

#include "engine/json/outside_json.h"

namespace platform {

std::optional<ConfigValues> ReadConfigAnswer(std::string_view body, std::string* why) {
  std::string error;
  const nlohmann::json parsed = engine::json::ParseOutside(body, &error);
  if (parsed.is_discarded() || !parsed.is_object()) {
    if (why) *why = parsed.is_discarded() ? error : "not a JSON object";
    return std::nullopt;
  }
  ConfigValues values;
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_null()) continue;
    values.emplace(key, value.is_string() ? value.get<std::string>() : engine::json::Dump(value));
  }
  return values;
}

}  // namespace platform
