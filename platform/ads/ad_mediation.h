#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// Why an ad could not be loaded or shown.
struct AdError {
  int code = 0;
  std::string description;
};

enum class AdFormat { RewardedVideo, Interstitial, Banner };
enum class BannerSize { Standard };
enum class BannerPosition { Bottom };

// One kind of ad-mediation event: every subscriber is called in the order it
// subscribed. A subscriber may subscribe or unsubscribe others meanwhile; the
// change applies from the next event.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Subscribe(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void Unsubscribe(Id id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  std::size_t count() const { return handlers_.size(); }
  void Raise(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& [id, handler] : snapshot) {
      if (handler) handler(args...);
    }
  }

 private:
  std::vector<std::pair<Id, Handler>> handlers_;
  Id nextId_ = 1;
};

// What the ad-mediation SDK tells the game. Every event is raised on the main
// thread, never from inside the call that caused it (a show's opened event
// comes in a later frame).
struct AdMediationEvents {
  AdEvent<> interstitialOpened;
  AdEvent<> interstitialClosed;
  AdEvent<const AdError&> interstitialLoadFailed;
  AdEvent<const AdError&> interstitialShowFailed;
  AdEvent<> rewardedOpened;
  AdEvent<> rewardedClosed;
  // The player earned the reward; comes before the closed event.
  AdEvent<> rewardedEarned;
  AdEvent<const AdError&> rewardedShowFailed;
  AdEvent<> bannerLoaded;
  AdEvent<const AdError&> bannerLoadFailed;
  AdEvent<> bannerClicked;
  AdEvent<> bannerScreenPresented;
  AdEvent<> bannerScreenDismissed;
  AdEvent<> bannerLeftApplication;
};

// The ad-mediation SDK: rewarded videos, interstitials and a banner. Main
// thread only.
//
//   auto& ads = platform::AdMediation::Of(runtime);
//   ads.events.rewardedEarned.Subscribe([] { ... });
//   ads.Init(appKey);
//   if (ads.IsRewardedVideoAvailable()) ads.ShowRewardedVideo();
class AdMediation : public engine::EngineSystem {
 public:
  AdMediationEvents events;

  // The runtime's SDK; when none is installed, the simulated network set up
  // from the deployment's ad settings is installed and returned.
  static AdMediation& Of(engine::Runtime& runtime);

  // Logs whether the integration is complete.
  virtual void ValidateIntegration() = 0;
  // Nothing loads or shows before this.
  virtual void Init(const std::string& appKey) = 0;
  virtual bool IsInitialized() const = 0;
  // The app went to (true) or came back from (false) the background.
  virtual void SetPaused(bool paused) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  // Shows a rewarded video if one is available; otherwise nothing happens.
  virtual void ShowRewardedVideo() = 0;

  // Loading ends with the interstitial ready or a load-failed event.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  // Shows the loaded interstitial (and uses it up), or raises show-failed.
  virtual void ShowInterstitial() = 0;

  // Ends with a banner-loaded or a banner-load-failed event.
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;

  // What the mediation tells its platform-side information plug-in: the
  // networks serving `format` as "$$$"-separated records of four
  // "~~~"-separated fields (an index, the network's name, its state - 1 when
  // it can serve now - and its configuration as a JSON object). Absent when
  // the plug-in is not installed with this SDK.
  virtual std::optional<std::string> ServingNetworks(AdFormat format) const = 0;
};

}  // namespace platform
