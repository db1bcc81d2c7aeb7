#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_mediation.h"
#include "platform/ads/simulated_ad_screen.h"
#include "platform/settings/deployment_settings.h"

namespace engine {
class Runtime;
}

namespace platform {

// What the simulated network does with the requests that follow: the
// deployment's ad settings, which tests and the autoplay bot change at any
// time, and each request reads when it is made.
struct SimulatedAdBehaviour : AdsSettings {
  // The platform-side information plug-in ships with the SDK.
  bool informationPluginInstalled = true;
};

// The ad-mediation SDK of a desktop: a simulated network that fills, shows and
// fails as its behaviour says. Every answer comes in the frame after the call
// or event that caused it. A shown ad is a real full-screen screen
// (SimulatedAdScreen) that plays for watchSeconds of unscaled time - on while
// the game is paused at time scale 0, still while the app is in the
// background - then earns its reward (rewarded videos), enables its close
// button and, unless someone closes it first, closes by itself
// kAutoCloseSeconds later.
//
//   auto* ads = platform::SimulatedAdNetwork::Of(runtime);
//   ads->behaviour.rewardedReady = false;   // the next requests find no video
class SimulatedAdNetwork final : public AdMediation {
 public:
  static constexpr double kAutoCloseSeconds = 1.0;
  // Error codes of the simulated failures.
  static constexpr int kNotInitialized = 508;
  static constexpr int kNoFill = 509;
  static constexpr int kLoadFailed = 510;
  static constexpr int kShowFailed = 520;

  SimulatedAdNetwork(engine::Runtime& runtime, const AdsSettings& settings);
  ~SimulatedAdNetwork() override;

  // The runtime's SDK when it is the simulated one (installed when no SDK
  // is); nullptr when another SDK is installed.
  static SimulatedAdNetwork* Of(engine::Runtime& runtime);

  SimulatedAdBehaviour behaviour;

  void ValidateIntegration() override;
  void Init(const std::string& appKey) override;
  bool IsInitialized() const override { return initialized_; }
  void SetPaused(bool paused) override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialLoaded_; }
  void ShowInterstitial() override;
  void LoadBanner(BannerSize size, BannerPosition position) override;
  std::optional<std::string> ServingNetworks(AdFormat format) const override;

  // --- the ad on screen, as a player operates it
  // The format of the ad on screen, if any.
  std::optional<AdFormat> showing() const;
  const SimulatedAdScreen& screen() const { return screen_; }
  // The close button: works once the countdown has ended.
  void PressClose();
  // Rewarded videos only, before the countdown ends: closes without reward.
  void PressCloseEarly();
  bool bannerShown() const { return banner_.isOpen(); }
  void ClickBanner();

  // --- what the game asked for
  const std::string& appKey() const { return appKey_; }
  bool paused() const { return paused_; }
  int interstitialLoadRequests() const { return interstitialLoadRequests_; }
  int bannerRequests() const { return bannerRequests_; }
  int rewardedShowRequests() const { return rewardedShowRequests_; }
  int interstitialShowRequests() const { return interstitialShowRequests_; }

  // Delivers the answers due this frame.
  void BeginFrame() override;
  // Plays the ad on screen.
  void LateFrame(float deltaTime, float unscaledDeltaTime) override;

 private:
  struct Playing {
    AdFormat format = AdFormat::Interstitial;
    double watchSeconds = 0.0;
    bool finish = true;  // rewarded: watched to the end
    double elapsed = 0.0;
    bool completed = false;
  };

  // Runs `answer` at the start of the next frame.
  void Later(std::function<void()> answer);
  void Open(AdFormat format);
  // Takes the ad away; its closed event follows in the next frame.
  void CloseAd();
  void Complete();

  engine::Runtime& runtime_;
  bool initialized_ = false;
  bool paused_ = false;
  bool interstitialLoaded_ = false;
  std::string appKey_;
  std::optional<Playing> playing_;
  SimulatedAdScreen screen_;
  SimulatedBanner banner_;
  std::vector<std::function<void()>> due_;
  int interstitialLoadRequests_ = 0;
  int bannerRequests_ = 0;
  int rewardedShowRequests_ = 0;
  int interstitialShowRequests_ = 0;
};

}  // namespace platform
