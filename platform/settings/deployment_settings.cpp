#include "platform/settings/deployment_settings.h"

#include <filesystem>
#include <fstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json/member_table.h"

namespace platform {

namespace {

using nlohmann::json;

// Applies one JSON object to a section of the settings, key by key; false with
// `error` set on a value of the wrong kind. Nested sections are JSON objects.
template <engine::json::Record Section>
bool ApplyObject(const json& object, Section& section, const std::string& prefix, SettingsLoad& out) {
  return engine::json::ReadMembers(
      object, section, engine::json::NameMatch::kExact,
      [&](auto& field, const std::string& key, const json& value) {
        const std::string name = prefix + key;
        using Field = std::decay_t<decltype(field)>;
        if constexpr (engine::json::Record<Field>) {
          if (!value.is_object()) {
            out.error = "'" + name + "' must be a JSON object";
            return false;
          }
          return ApplyObject(value, field, name + ".", out);
        } else {
          if (engine::json::ReadExactKind(value, field)) return true;
          out.error = "'" + name + "' has the wrong kind of value";
          return false;
        }
      },
      [&](const std::string& key) { out.unknownKeys.push_back(prefix + key); });
}

}  // namespace

SettingsLoad LoadDeploymentSettings(const std::string& path, const DeploymentSettings& defaults) {
  SettingsLoad out;
  out.settings = defaults;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    out.ok = true;
    return out;
  }
  std::ifstream in(path);
  if (!in) {
    out.error = "settings file '" + path + "' cannot be read";
    return out;
  }
  json root = json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    out.error = "settings file '" + path + "' is not a JSON object";
    return out;
  }
  if (!ApplyObject(root, out.settings, "", out)) {
    out.error = "settings file '" + path + "': " + out.error;
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace platform
