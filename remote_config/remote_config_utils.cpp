#include "remote_config/remote_config_utils.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "remote_config/number_text.h"

namespace {

constexpr const char* kIsSetDefaultRemoteValues = "isSetDefaultRemoteValues";

// The static property's one way to the run's preference store.
engine::PreferenceStore& Prefs() { return engine::Runtime::Get().prefs(); }

}  // namespace

std::vector<float> RemoteConfigUtils::GetFloatArray(std::string_view value, char separator, std::vector<float> def) {
  std::vector<float> out;
  for (;;) {
    const std::size_t end = value.find(separator);
    // The last piece has end == npos, so substr takes the rest. An empty piece does not parse, so
    // "1,2," and an empty text both give def.
    const auto piece = number_text::ParseDecimal(value.substr(0, end));
    if (!piece) return def;
    out.push_back(*piece);
    if (end == std::string_view::npos) return out;
    value.remove_prefix(end + 1);
  }
}

std::vector<std::string> RemoteConfigUtils::GetStringArray(std::string_view value) {
  const json_object::Json parsed = Parse(value);
  // Malformed text parses to a discarded value, which is not an object either, so it takes this
  // path too.
  if (!parsed.is_object()) {
    engine::log::Warning("RemoteConfigUtils.GetStringArray: the text is not a JSON object");
    return {};
  }
  std::vector<std::string> out;
  for (const auto& [name, member] : parsed.items()) out.push_back(json_value::TextForm(member));
  return out;
}

bool RemoteConfigUtils::isSetDefaultRemoteValues() { return Prefs().GetInt(kIsSetDefaultRemoteValues, 0) == 1; }

void RemoteConfigUtils::SetIsSetDefaultRemoteValues(bool value) {
  Prefs().SetInt(kIsSetDefaultRemoteValues, value ? 1 : 0);
}
