#include "platform/cloud/config_answer.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// An answer nests a table or two inside its values; anything far deeper is
// not a configuration, and would recurse too deep when written back out.
constexpr int kMaxDepth = 64;

bool NestedTooDeep(std::string_view body) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<ConfigValues> ReadConfigAnswer(std::string_view body, std::string* why) {
  if (NestedTooDeep(body)) {
    if (why) *why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  const nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    if (why) *why = parsed.is_discarded() ? "not JSON" : "not a JSON object";
    return std::nullopt;
  }
  ConfigValues values;
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_null()) continue;
    values.emplace(key, value.is_string() ? value.get<std::string>()
                                          : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  return values;
}

}  // namespace platform
