#pragma once

#include <string>
#include <vector>

namespace platform {

// How the simulated ad network behaves (ready or not, how long a video plays).
struct AdsSettings {
  bool rewardedReady = true;
  bool interstitialReady = true;
  double watchSeconds = 5.0;
  // Rewarded videos are watched to the end (false: closed early, no reward).
  bool rewardedFinish = true;
  // Every show of a loaded ad fails.
  bool showFails = false;
  // Every interstitial load fails.
  bool loadFails = false;
  // Every banner request fails.
  bool bannerFails = false;
};

// Store pages and support links; "{0}" in the store patterns stands for the
// application's package id.
struct StoreLinks {
  std::string iosStore;
  std::string androidStore;
  std::string policy;
  std::string supportEmail;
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
};

struct SettingsLoad {
  bool ok = false;
  // What went wrong, naming the file, when !ok.
  std::string error;
  DeploymentSettings settings;
  // Keys present in the file that mean nothing here (warned, ignored).
  std::vector<std::string> unknownKeys;
};

// Reads a settings file (one JSON object) over `defaults`. A missing file is
// fine (the defaults); a malformed one, or a value of the wrong JSON kind, is an
// error that names the file and the key.
SettingsLoad LoadDeploymentSettings(const std::string& path, const DeploymentSettings& defaults);

}  // namespace platform
