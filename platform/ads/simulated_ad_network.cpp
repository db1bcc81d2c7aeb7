/*
 * Plays the part of an ad SDK on a desktop, deciding each request from the behaviour settings. A
 * request picks its outcome at once and queues the matching event through Later; BeginFrame
 * delivers the queue, so game code is not called back from inside its own request. An ad on screen
 * is a pair, playing_ and screen_, which Open sets up together and CloseAd takes away together. In
 * between, LateFrame advances the ad's clock and leads it to Complete and then CloseAd, unless a
 * button press closes it first.
 */
#include "platform/ads/simulated_ad_network.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace platform {

namespace {

constexpr const char* kVideoNetwork = "SimulatedVideo";
constexpr const char* kInterstitialNetwork = "SimulatedInterstitial";
// A second network that never serves: it names its placements through the
// mediation's instance map instead of an id of its own.
constexpr const char* kExchangeRecord =
    R"(1~~~SimulatedExchange~~~0~~~{"controllerConfig":{"instancesMap":{)"
    R"("rewardedVideo":[{"demandGroupName":"simulated","instances":["sim-exchange-video"]}],)"
    R"("interstitial":[{"demandGroupName":"simulated","instances":["sim-exchange-interstitial"]}]}}})";

// The index is fixed at 0 because the exchange's record, which can follow this one, carries 1. For
// example, network "SimulatedVideo", serving true and configuration {} give
// 0~~~SimulatedVideo~~~1~~~{}.
std::string Record(const char* network, bool serving, const char* configuration) {
  return engine::Str("0~~~", network, "~~~", serving ? 1 : 0, "~~~", configuration);
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(engine::Runtime& runtime, const AdsSettings& settings) : runtime_(runtime) {
  // Assigns the deployment's part alone, through the base class; informationPluginInstalled keeps
  // its default of true.
  static_cast<AdsSettings&>(behaviour) = settings;
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

SimulatedAdNetwork* SimulatedAdNetwork::Of(engine::Runtime& runtime) {
  // Casting the address gives nullptr for another SDK, where casting the reference would throw.
  return dynamic_cast<SimulatedAdNetwork*>(&AdMediation::Of(runtime));
}

void SimulatedAdNetwork::Later(std::function<void()> answer) { due_.push_back(std::move(answer)); }

void SimulatedAdNetwork::BeginFrame() {
  std::vector<std::function<void()>> due;
  // The queue is emptied before the answers run. An answer that calls Later then adds to due_ for
  // the next frame, instead of growing the vector this loop is walking.
  due.swap(due_);
  for (auto& answer : due) answer();
}

void SimulatedAdNetwork::ValidateIntegration() {
  engine::log::Info("simulated ads: integration complete (simulated network, no adapters needed)");
}

void SimulatedAdNetwork::Init(const std::string& appKey) {
  appKey_ = appKey;
  initialized_ = true;
  // The key is an identifier, not a secret, but it says nothing useful here.
  engine::log::Info(engine::Str("simulated ads: initialised (app key of ", appKey.size(), " characters)"));
}

void SimulatedAdNetwork::SetPaused(bool paused) {
  paused_ = paused;
  engine::log::Info(paused ? "simulated ads: paused" : "simulated ads: resumed");
}

bool SimulatedAdNetwork::IsRewardedVideoAvailable() const { return initialized_ && behaviour.rewardedReady; }

std::optional<AdFormat> SimulatedAdNetwork::showing() const {
  if (!playing_) return std::nullopt;
  return playing_->format;
}

void SimulatedAdNetwork::ShowRewardedVideo() {
  // Counted before any check, so ignored and failing requests are included.
  ++rewardedShowRequests_;
  if (playing_) {
    engine::log::Warning("simulated ads: an ad is already on screen; the video request is ignored");
    return;
  }
  // The outcome is fixed here: a change of behaviour before the next frame does not alter the
  // event already queued.
  if (!IsRewardedVideoAvailable()) {
    Later([this] { events.rewardedShowFailed.Raise({kNoFill, "no rewarded video is available"}); });
    return;
  }
  if (behaviour.showFails) {
    Later([this] { events.rewardedShowFailed.Raise({kShowFailed, "the video could not be shown (simulated)"}); });
    return;
  }
  // playing_ is set at once while the opened event waits a frame, so a second show request in the
  // same frame already finds an ad on screen and is ignored.
  Open(AdFormat::RewardedVideo);
  Later([this] { events.rewardedOpened.Raise(); });
}

void SimulatedAdNetwork::LoadInterstitial() {
  ++interstitialLoadRequests_;
  if (!initialized_) {
    Later([this] { events.interstitialLoadFailed.Raise({kNotInitialized, "the SDK is not initialised"}); });
    return;
  }
  // With an interstitial already loaded the request ends here, and no event follows.
  if (interstitialLoaded_) return;
  // Decided now, from the behaviour at the time of the request.
  if (behaviour.loadFails) {
    Later([this] { events.interstitialLoadFailed.Raise({kLoadFailed, "the load failed (simulated)"}); });
  } else if (!behaviour.interstitialReady) {
    Later([this] { events.interstitialLoadFailed.Raise({kNoFill, "no fill"}); });
  } else {
    // Success raises no event; the caller learns of it from IsInterstitialReady, which turns true
    // in the next frame.
    Later([this] { interstitialLoaded_ = true; });
  }
}

void SimulatedAdNetwork::ShowInterstitial() {
  ++interstitialShowRequests_;
  if (playing_) {
    engine::log::Warning("simulated ads: an ad is already on screen; the interstitial request is ignored");
    return;
  }
  if (!interstitialLoaded_) {
    Later([this] { events.interstitialShowFailed.Raise({kNoFill, "no interstitial is loaded"}); });
    return;
  }
  // Cleared before the showFails check, so a simulated show failure uses the interstitial up too
  // and a new load is needed.
  interstitialLoaded_ = false;  // a shown interstitial is used up
  if (behaviour.showFails) {
    Later([this] {
      events.interstitialShowFailed.Raise({kShowFailed, "the interstitial could not be shown (simulated)"});
    });
    return;
  }
  Open(AdFormat::Interstitial);
  Later([this] { events.interstitialOpened.Raise(); });
}

void SimulatedAdNetwork::Open(AdFormat format) {
  Playing p;
  p.format = format;
  p.watchSeconds = behaviour.watchSeconds;
  // An interstitial counts as finishing whatever the setting says. Both this and watchSeconds are
  // copied at opening, so changing the behaviour later does not affect the ad already playing.
  p.finish = format != AdFormat::RewardedVideo || behaviour.rewardedFinish;
  playing_ = p;
  screen_ = SimulatedAdScreen::Open(runtime_, format,
                                    format == AdFormat::RewardedVideo ? kVideoNetwork : kInterstitialNetwork,
                                    {[this] { PressClose(); }, [this] { PressCloseEarly(); }});
  // Writes the full time now, so the countdown is not blank until the first LateFrame.
  screen_.ShowSecondsLeft(p.watchSeconds);
}

// With watchSeconds at 10, a finishing ad completes at 10 s and closes itself at 11 s. A rewarded
// video set not to finish is closed at 5 s, without a reward.
void SimulatedAdNetwork::LateFrame(float /*deltaTime*/, float unscaledDeltaTime) {
  if (!playing_ || paused_) return;
  Playing& p = *playing_;
  p.elapsed += unscaledDeltaTime;
  if (!p.completed && !p.finish && p.elapsed >= p.watchSeconds / 2) {
    PressCloseEarly();
    return;
  }
  if (!p.completed && p.elapsed >= p.watchSeconds) Complete();
  // p refers into playing_, so it may be used further down only while playing_ still holds an ad.
  if (!playing_) return;
  screen_.ShowSecondsLeft(p.watchSeconds - p.elapsed);
  // One long frame can both complete and close the ad. Complete has queued the earned event by
  // then, so it still comes before the closed event.
  if (p.completed && p.elapsed >= p.watchSeconds + kAutoCloseSeconds) CloseAd();
}

// Needs an ad in playing_. LateFrame checks completed before calling, which keeps the reward to
// one per ad.
void SimulatedAdNetwork::Complete() {
  playing_->completed = true;
  screen_.EnableClose();
  if (playing_->format == AdFormat::RewardedVideo) Later([this] { events.rewardedEarned.Raise(); });
}

void SimulatedAdNetwork::PressClose() {
  // The method is public and can be called without the button, so the countdown rule is checked
  // here as well.
  if (!playing_ || !playing_->completed) return;
  CloseAd();
}

void SimulatedAdNetwork::PressCloseEarly() {
  // Once the video has completed, its reward is already queued, so a close without reward no
  // longer applies.
  if (!playing_ || playing_->format != AdFormat::RewardedVideo || playing_->completed) return;
  CloseAd();
}

void SimulatedAdNetwork::CloseAd() {
  // Copied first, because the reset destroys the format that picks the closed event. A rewarded
  // video raises its closed event with or without a reward; rewardedEarned is what tells the two
  // apart.
  const AdFormat format = playing_->format;
  playing_.reset();
  screen_.Close();
  if (format == AdFormat::RewardedVideo) {
    Later([this] { events.rewardedClosed.Raise(); });
  } else {
    Later([this] { events.interstitialClosed.Raise(); });
  }
}

void SimulatedAdNetwork::LoadBanner(BannerSize /*size*/, BannerPosition /*position*/) {
  ++bannerRequests_;
  if (!initialized_) {
    Later([this] { events.bannerLoadFailed.Raise({kNotInitialized, "the SDK is not initialised"}); });
    return;
  }
  if (behaviour.bannerFails) {
    Later([this] { events.bannerLoadFailed.Raise({kNoFill, "no banner fill (simulated)"}); });
    return;
  }
  Later([this] {
    // Takes the earlier strip away before its handle is overwritten. Without this, a repeated load
    // would leave the old strip on screen with nothing left to close it.
    banner_.Close();
    banner_ = SimulatedBanner::Open(runtime_, [this] { ClickBanner(); });
    // Raised after banner_ is set, so a handler that asks bannerShown() sees the new banner.
    events.bannerLoaded.Raise();
  });
}

void SimulatedAdNetwork::ClickBanner() {
  if (!banner_.isOpen()) return;
  Later([this] { events.bannerClicked.Raise(); });
}

std::optional<std::string> SimulatedAdNetwork::ServingNetworks(AdFormat format) const {
  if (!behaviour.informationPluginInstalled) return std::nullopt;
  switch (format) {
    case AdFormat::RewardedVideo:
      return Record(kVideoNetwork, IsRewardedVideoAvailable(), R"({"placementId":"sim-rewarded-video"})") + "$$$" +
             kExchangeRecord;
    case AdFormat::Interstitial:
      // Serving means a loaded interstitial here, not just a behaviour that would fill one; a show
      // request therefore turns the state back to 0.
      return Record(kInterstitialNetwork, interstitialLoaded_, R"({"adUnitId":"sim-interstitial"})") + "$$$" +
             kExchangeRecord;
    case AdFormat::Banner: return Record("SimulatedBanner", bannerShown(), R"({"zoneId":"sim-banner"})");
  }
  return std::nullopt;
}

}  // namespace platform
