/*
 * Loads deployment settings from a JSON file on top of given defaults. Each table maps a key name
 * to a Reader that checks the value's JSON kind and stores it in one member.
 * LoadDeploymentSettings parses the file and hands the root to ApplyObject, which looks up each
 * key and calls itself for the "ads" and "links" objects. Unknown keys are collected and loading
 * goes on, while a wrong kind of value stops it.
 */
#include "platform/settings/deployment_settings.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;
using Reader = std::function<bool(const json&, DeploymentSettings&)>;

// Builds a Reader for one member. T is the expected JSON kind, and the accessor must return a
// reference, since the value is assigned through it; a copy would leave the settings unchanged.
template <class T, class Member>
Reader Field(Member member) {
  return [member](const json& v, DeploymentSettings& s) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (!v.is_string()) return false;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!v.is_boolean()) return false;
    } else {
      // Integers count as numbers too, so a watchSeconds of 5 is accepted and stored as 5.0.
      if (!v.is_number()) return false;
    }
    // Reached only after the kind check, because get throws on a mismatch. A rejected value leaves
    // the member as it was.
    std::invoke(member, s) = v.get<T>();
    return true;
  };
}

const std::map<std::string, Reader>& TopLevel() {
  // Built on the first call and shared afterwards. A new setting needs a row here as well as its
  // member, or its key is reported as unknown.
  static const std::map<std::string, Reader> keys = {
      {"publishUrl", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.publishUrl; })},
      {"remoteConfigUrl", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.remoteConfigUrl; })},
      {"analyticsUrl", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.analyticsUrl; })},
      {"pushUrl", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.pushUrl; })},
      {"adminPassword", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.adminPassword; })},
      {"adsAppKeyAndroid", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.adsAppKeyAndroid; })},
      {"adsAppKeyIos", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.adsAppKeyIos; })},
  };
  return keys;
}

const std::map<std::string, Reader>& AdsKeys() {
  static const std::map<std::string, Reader> keys = {
      {"rewardedReady", Field<bool>([](DeploymentSettings& s) -> auto& { return s.ads.rewardedReady; })},
      {"interstitialReady", Field<bool>([](DeploymentSettings& s) -> auto& { return s.ads.interstitialReady; })},
      {"watchSeconds", Field<double>([](DeploymentSettings& s) -> auto& { return s.ads.watchSeconds; })},
      {"rewardedFinish", Field<bool>([](DeploymentSettings& s) -> auto& { return s.ads.rewardedFinish; })},
      {"showFails", Field<bool>([](DeploymentSettings& s) -> auto& { return s.ads.showFails; })},
      {"loadFails", Field<bool>([](DeploymentSettings& s) -> auto& { return s.ads.loadFails; })},
      {"bannerFails", Field<bool>([](DeploymentSettings& s) -> auto& { return s.ads.bannerFails; })},
  };
  return keys;
}

const std::map<std::string, Reader>& LinkKeys() {
  static const std::map<std::string, Reader> keys = {
      {"iosStore", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.links.iosStore; })},
      {"androidStore", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.links.androidStore; })},
      {"policy", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.links.policy; })},
      {"supportEmail", Field<std::string>([](DeploymentSettings& s) -> auto& { return s.links.supportEmail; })},
  };
  return keys;
}

// Applies one JSON object through its key table; false with `error` set on a
// value of the wrong kind.
bool ApplyObject(const json& object, const std::map<std::string, Reader>& keys, const std::string& prefix,
                 SettingsLoad& out) {
  for (const auto& [key, value] : object.items()) {
    const std::string name = prefix + key;
    // The two groups are recognised at the top level only; an "ads" key inside "links" is looked
    // up as a plain key and reported as "links.ads".
    if (prefix.empty() && (key == "ads" || key == "links")) {
      if (!value.is_object()) {
        out.error = "'" + name + "' must be a JSON object";
        return false;
      }
      // The prefix gives nested keys their full name in messages, such as "ads.watchSeconds".
      if (!ApplyObject(value, key == "ads" ? AdsKeys() : LinkKeys(), name + ".", out)) return false;
      continue;
    }
    auto it = keys.find(key);
    if (it == keys.end()) {
      out.unknownKeys.push_back(name);
      continue;
    }
    if (!it->second(value, out.settings)) {
      // Names the key but not the value, so a password never ends up in the error text.
      out.error = "'" + name + "' has the wrong kind of value";
      return false;
    }
  }
  return true;
}

}  // namespace

// ok starts out false and is set only on the two successful paths. After a failure the settings
// may already hold some of the file's values, so callers must check ok before using them.
SettingsLoad LoadDeploymentSettings(const std::string& path, const DeploymentSettings& defaults) {
  SettingsLoad out;
  out.settings = defaults;
  std::error_code ec;
  // Passing an error_code keeps the check from throwing.
  if (!std::filesystem::exists(path, ec)) {
    out.ok = true;
    return out;
  }
  std::ifstream in(path);
  if (!in) {
    out.error = "settings file '" + path + "' cannot be read";
    return out;
  }
  // The last argument turns parse exceptions off, so bad JSON comes back as a discarded value.
  json root = json::parse(in, nullptr, false);
  // An empty file is discarded; a file holding just [] parses but is refused for not being an
  // object.
  if (root.is_discarded() || !root.is_object()) {
    out.error = "settings file '" + path + "' is not a JSON object";
    return out;
  }
  if (!ApplyObject(root, TopLevel(), "", out)) {
    // Puts the path in front of ApplyObject's message, which knows only the key.
    out.error = "settings file '" + path + "': " + out.error;
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace platform
