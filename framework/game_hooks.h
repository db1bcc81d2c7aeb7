#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/run_scoped.h"
#include "platform/ads/ad_mediation.h"

namespace ZKSDK {

// The ad manager's analytics events; the game sends each under its own name.
enum class AdEvent {
  RewardedRequest,
  RewardedNotAvailable,
  RewardedComplete,
  InterstitialRequest,
  InterstitialNotAvailable,
  InterstitialSuccess,
};

// The ad network serving ads now, as the telemetry log records it.
struct AdNetwork {
  std::string id;
  std::string detail;
  std::string name;
};

// Everything the framework asks of the game that runs on it. The framework
// lies beneath the game and cannot name the game's classes, so the game fills
// these in once per run, at start-up, where it places its managers:
//
//   ZKSDK::GameHooks::Of(runtime).isSoundOn = [] { return DataManager::Global().IsSoundOn(); };
//
// A hook the game leaves unset does nothing, and a query answers false or
// nothing, so the framework also runs without a game above it.
struct GameHooks {
  // --- sound
  // The player's sound setting: music plays only while it is on.
  std::function<bool()> isSoundOn = [] { return false; };
  // The button click a popup plays when it is closed by hand.
  std::function<void()> playButtonClick = [] {};

  // --- popups
  // Fills the message popup UIHelper has just opened (no-op without one).
  std::function<void(const std::string& msg, bool showCloseButton)> setMessage = [](const std::string&, bool) {};
  // The store page the update popup opens.
  std::function<std::string()> appUrl = [] { return std::string(); };

  // --- ads
  // Admin mode: ads are skipped and pay at once.
  std::function<bool()> isAdmin = [] { return false; };
  // The scene's overlay, raised while an ad is asked for and closed after.
  std::function<void()> showOverlay = [] {};
  std::function<void()> closeOverlay = [] {};
  // An analytics event without parameters.
  std::function<void(AdEvent)> logEvent = [](AdEvent) {};
  // The network serving ads now, if any is known; may throw when the lookup fails.
  std::function<std::optional<AdNetwork>()> availableAdsInformation = [] { return std::optional<AdNetwork>(); };
  // The telemetry log: a shown ad (a rewarded video or an interstitial) for a
  // placement at a level, then whether the last one shown ended well.
  std::function<void(platform::AdFormat type, const std::string& adId, const std::string& adSource,
                     const std::string& adName, const std::string& where, int level)>
      logAds = [](platform::AdFormat, const std::string&, const std::string&, const std::string&, const std::string&,
                  int) {};
  std::function<void(bool success)> updateLogAds = [](bool) {};

  // The hooks of this run.
  static GameHooks& Of(engine::Runtime& runtime) { return engine::RunScoped<GameHooks>(runtime); }
};

}  // namespace ZKSDK
