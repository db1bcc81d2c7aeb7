#include "platform/settings/deployment_settings.h"

#include <filesystem>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/files/whole_file.h"
#include "engine/json/member_table.h"
#include "engine/json/outside_json.h"

namespace platform {

namespace {

using nlohmann::json;

// A simulated video longer than this is a mistake in the file, not a setting.
constexpr double kMaxWatchSeconds = 600.0;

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
      [&](const std::string& key) {
        if (out.unknownKeys.size() < kNamedUnknownKeys) out.unknownKeys.push_back(prefix + key);
        ++out.unknownKeyCount;
      });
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
  if (std::filesystem::is_directory(path, ec)) {
    out.error = "settings file '" + path + "' is a folder, not a file";
    return out;
  }
  std::string why;
  const std::optional<std::string> text = engine::ReadWholeFile(path, kMaxSettingsBytes, &why);
  if (!text) {
    out.error = "settings file '" + path + "' cannot be read: " + why;
    return out;
  }
  return DecodeDeploymentSettings(*text, path, defaults);
}

std::string UnknownKeysWarning(const SettingsLoad& load, const std::string& path) {
  if (load.unknownKeyCount == 0) return {};
  std::string names;
  for (const std::string& key : load.unknownKeys) names += (names.empty() ? "" : ", ") + key;
  const std::size_t unnamed = load.unknownKeyCount - load.unknownKeys.size();
  if (unnamed > 0) names += engine::Str(" and ", unnamed, " more");
  if (load.unknownKeyCount == 1) return engine::Str("settings: unknown key ", names, " in ", path, " is ignored");
  return engine::Str("settings: ", load.unknownKeyCount, " unknown keys in ", path, " are ignored: ", names);
}

SettingsLoad DecodeDeploymentSettings(std::string_view text, const std::string& path,
                                      const DeploymentSettings& defaults) {
  SettingsLoad out;
  out.settings = defaults;
  std::string why;
  json root = engine::json::ParseOutside(text, &why);
  if (root.is_discarded() || !root.is_object()) {
    out.error = "settings file '" + path + "' is not a JSON object" + (root.is_discarded() ? " (" + why + ")" : "");
    return out;
  }
  if (!ApplyObject(root, out.settings, "", out)) {
    out.error = "settings file '" + path + "': " + out.error;
    return out;
  }
  const double watch = out.settings.ads.watchSeconds;
  if (!(watch >= 0.0 && watch <= kMaxWatchSeconds)) {
    out.error =
        engine::Str("settings file '", path, "': 'ads.watchSeconds' must be from 0 to ", kMaxWatchSeconds, " seconds");
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace platform
