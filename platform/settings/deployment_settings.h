#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/member_table.h"

namespace platform {

// How the simulated ad network behaves (ready or not, how long a video plays).
// The simulated network starts from these and lets tests and the autoplay bot
// change them while it runs.
struct AdsSettings {
  bool rewardedReady = true;
  // Interstitial loads fill (false: they fail with "no fill").
  bool interstitialReady = true;
  // Unscaled seconds a shown ad plays before it completes.
  double watchSeconds = 5.0;
  // The player watches rewarded videos to the end (false: closes them early,
  // half-way, and gets no reward).
  bool rewardedFinish = true;
  // Every show of a loaded ad fails.
  bool showFails = false;
  // Every interstitial load fails.
  bool loadFails = false;
  // Every banner request fails.
  bool bannerFails = false;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(
        MemberOf("rewardedReady", &AdsSettings::rewardedReady),
        MemberOf("interstitialReady", &AdsSettings::interstitialReady),
        MemberOf("watchSeconds", &AdsSettings::watchSeconds), MemberOf("rewardedFinish", &AdsSettings::rewardedFinish),
        MemberOf("showFails", &AdsSettings::showFails), MemberOf("loadFails", &AdsSettings::loadFails),
        MemberOf("bannerFails", &AdsSettings::bannerFails));
  }
};

// Store pages and support links; "{0}" in the store patterns stands for the
// application's package id.
struct StoreLinks {
  std::string iosStore;
  std::string androidStore;
  std::string policy;
  std::string supportEmail;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("iosStore", &StoreLinks::iosStore),
                           MemberOf("androidStore", &StoreLinks::androidStore), MemberOf("policy", &StoreLinks::policy),
                           MemberOf("supportEmail", &StoreLinks::supportEmail));
  }
};

// The deployment settings the game leaves to whoever ships it: endpoints, app
// keys, the admin password, ad behaviour, links. Empty URLs switch the matching
// service off. Never log `adminPassword`.
struct DeploymentSettings {
  std::string publishUrl;
  std::string remoteConfigUrl;
  std::string analyticsUrl;
  std::string pushUrl;
  std::string adminPassword;
  std::string adsAppKeyAndroid;
  std::string adsAppKeyIos;
  AdsSettings ads;
  StoreLinks links;
  // The language to start in when the player has not chosen one ("de",
  // "pt-BR"); empty: the system locale's.
  std::string language;

  // The settings file's keys; `ads` and `links` are nested objects.
  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("publishUrl", &DeploymentSettings::publishUrl),
                           MemberOf("remoteConfigUrl", &DeploymentSettings::remoteConfigUrl),
                           MemberOf("analyticsUrl", &DeploymentSettings::analyticsUrl),
                           MemberOf("pushUrl", &DeploymentSettings::pushUrl),
                           MemberOf("adminPassword", &DeploymentSettings::adminPassword),
                           MemberOf("language", &DeploymentSettings::language),
                           MemberOf("adsAppKeyAndroid", &DeploymentSettings::adsAppKeyAndroid),
                           MemberOf("adsAppKeyIos", &DeploymentSettings::adsAppKeyIos),
                           MemberOf("ads", &DeploymentSettings::ads), MemberOf("links", &DeploymentSettings::links));
  }
};

struct SettingsLoad {
  bool ok = false;
  // What went wrong, naming the file, when !ok.
  std::string error;
  DeploymentSettings settings;
  // Keys present in the file that mean nothing here (warned, ignored): the
  // first kNamedUnknownKeys of them by name, and how many there were.
  std::vector<std::string> unknownKeys;
  std::size_t unknownKeyCount = 0;
};

// Unknown keys named in the one warning about them; the rest are counted.
inline constexpr std::size_t kNamedUnknownKeys = 5;
// A settings file is a kilobyte or two. One past this is a stray file (a log,
// a disk image) and is refused before it is parsed into hundreds of MiB.
inline constexpr std::size_t kMaxSettingsBytes = 4u << 20;

// Reads a settings file (one JSON object) over `defaults`. A missing file is
// fine (the defaults); a folder, an unreadable, malformed or too large file
// (kMaxSettingsBytes), a value of the wrong JSON kind or a watchSeconds
// outside 0..600 is an error that names the file (and the key). Never throws.
[[nodiscard]] SettingsLoad LoadDeploymentSettings(const std::string& path, const DeploymentSettings& defaults);
// The same for text already read from `path` (named in errors only).
[[nodiscard]] SettingsLoad DecodeDeploymentSettings(std::string_view text, const std::string& path,
                                                    const DeploymentSettings& defaults);
// The one warning about the load's unknown keys, or empty when there were none.
[[nodiscard]] std::string UnknownKeysWarning(const SettingsLoad& load, const std::string& path);

}  // namespace platform
