/*
 * Runs the game's ads through the mediation SDK. On the first frame the manager initialises the
 * SDK and subscribes its handlers; after that a show call hands an ad over, stores the caller's
 * completion callback and gives the immediate answer. The rest happens in the SDK's events: opened
 * and closed drive _isShowingAds, the earned event sets _isFinishVideo, and the closed handlers
 * run the stored callback. A failed banner load is retried after a pause.
 */
#include "framework/ads/ads_manager.h"

#include <cctype>
#include <exception>
#include <optional>

#include "engine/core/log.h"
#include "framework/game_hooks.h"
#include "platform/settings/deployment.h"

using ZKSDK::AdEvent;
using ZKSDK::AdNetwork;
using ZKSDK::Advertising::ShowAdsResult;

namespace {

constexpr const char* kTag = "[Ads]";
constexpr double kBannerRetrySeconds = 5.0;

// The serving network for the log; none when the lookup fails.
std::optional<AdNetwork> ServingNetwork(const ZKSDK::GameHooks& hooks) {
  // The ad is already with the SDK when this runs, so a throwing lookup must cost no more than the
  // names in the log record.
  try {
    return hooks.availableAdsInformation();
  } catch (const std::exception&) {
    engine::log::Error(engine::Str(kTag, " Get Ads Information Failed"));
    return std::nullopt;
  }
}

std::string OrUnknown(const std::string& value) { return value.empty() ? "unknown" : value; }

// True for exactly eight hexadecimal digits of either case: "1a2B3c4d" passes, "1a2B3c4" fails on
// its length and "1a2B3c4g" on its last character. The loop reads unsigned char because isxdigit
// is undefined for most negative values.
bool IsAppKey(const std::string& key) {
  if (key.size() != 8) return false;
  for (unsigned char c : key) {
    if (!std::isxdigit(c)) return false;
  }
  return true;
}

std::string Describe(const platform::AdError& error) {
  return engine::Str("code ", error.code, ", ", error.description);
}

}  // namespace

platform::AdMediation& AdsManager::Sdk() const { return platform::AdMediation::Of(runtime()); }

ZKSDK::GameHooks& AdsManager::Game() const { return ZKSDK::GameHooks::Of(runtime()); }

void AdsManager::OnFirstFrame() {
  if (&Instance() != this) return;  // a duplicate, on its way out
  platform::AdMediation& sdk = Sdk();
  const std::string& key = platform::Deployment::Of(runtime()).settings.adsAppKeyAndroid;
  if (!IsAppKey(key)) engine::log::Warning(engine::Str(kTag, " the Android app key is not 8 hexadecimal characters"));
  sdk.ValidateIntegration();
  sdk.Init(key);
  sdk.LoadInterstitial();

  // The SDK outlives no runtime, but it can outlive this manager.
  engine::Ref<AdsManager> self = this;
  // Wraps a member handler as a listener. The lambdas copy self and handler because they are
  // called after OnFirstFrame has returned, when its locals are gone.
  auto call = [self](void (AdsManager::*handler)()) {
    return [self, handler] {
      if (AdsManager* m = self.get()) (m->*handler)();
    };
  };
  auto callWithError = [self](void (AdsManager::*handler)(const platform::AdError&)) {
    return [self, handler](const platform::AdError& error) {
      if (AdsManager* m = self.get()) (m->*handler)(error);
    };
  };
  platform::AdMediationEvents& e = sdk.events;
  e.interstitialOpened.Subscribe(call(&AdsManager::OnInterstitialOpenEvent));
  e.interstitialClosed.Subscribe(call(&AdsManager::OnInterstitialClosedEvent));
  e.interstitialLoadFailed.Subscribe(callWithError(&AdsManager::OnInterstitialLoadFailEvent));
  e.interstitialShowFailed.Subscribe(callWithError(&AdsManager::OnInterstitialShowFailedEvent));
  e.rewardedOpened.Subscribe(call(&AdsManager::OnRewardedOpenEvent));
  e.rewardedClosed.Subscribe(call(&AdsManager::OnRewardedClosed));
  e.rewardedEarned.Subscribe(call(&AdsManager::OnRewardedCompleted));
  e.bannerLoaded.Subscribe(call(&AdsManager::BannerAdLoadedEvent));
  e.bannerLoadFailed.Subscribe(callWithError(&AdsManager::BannerAdLoadFailedEvent));
  e.bannerClicked.Subscribe(call(&AdsManager::BannerAdClickedEvent));
  e.bannerScreenPresented.Subscribe(call(&AdsManager::BannerAdScreenPresentedEvent));
  e.bannerScreenDismissed.Subscribe(call(&AdsManager::BannerAdScreenDismissedEvent));
  e.bannerLeftApplication.Subscribe(call(&AdsManager::BannerAdLeftApplicationEvent));
}

void AdsManager::OnAppPause(bool pauseStatus) { Sdk().SetPaused(pauseStatus); }

bool AdsManager::IsRewardedVideoAvailable() const { return Sdk().IsRewardedVideoAvailable(); }

bool AdsManager::IsInterstitialAdsAvailable() const { return Sdk().IsInterstitialReady(); }

void AdsManager::RequestBanner() { Sdk().LoadBanner(platform::BannerSize::Standard, platform::BannerPosition::Bottom); }

void AdsManager::ShowRewardedAds(Callback onRewardedComplete, ResultCallback showAdsResult, const std::string& where,
                                 int level, bool showRewardInstead) {
  ZKSDK::GameHooks& game = Game();
  game.showOverlay();
  if (game.isAdmin()) {
    if (onRewardedComplete) onRewardedComplete();
    game.closeOverlay();
    return;
  }
  game.logEvent(AdEvent::RewardedRequest);
  game.closeOverlay();

  platform::AdMediation& sdk = Sdk();
  if (sdk.IsRewardedVideoAvailable()) {
    // Cleared for each new video, so that a reward earned by an earlier one cannot pay for this
    // one if it is closed early.
    _isFinishVideo = false;
    _onRewardedComplete = std::move(onRewardedComplete);
    // The test below recognises a video that was already open by _isShowingAds, so it relies on
    // the opened event arriving after this call returns. Otherwise this request's own video would
    // look like the older one and go unlogged.
    sdk.ShowRewardedVideo();
    // A video is already open: it keeps its log record, and this request
    // only replaced the reward.
    if (_isShowingAds) return;
    const std::optional<AdNetwork> info = ServingNetwork(game);
    if (showAdsResult) showAdsResult(ShowAdsResult::Success);
    game.logAds(platform::AdFormat::RewardedVideo, info ? OrUnknown(info->id) : "unknown",
                info ? OrUnknown(info->detail) : "unknown", info ? OrUnknown(info->name) : "unknown", where, level);
    return;
  }
  // The reward travels as the closed callback, so closing the interstitial pays it with no earned
  // event. The final true makes ShowInterstitialAd skip its admin check, which this method has
  // already made.
  if (showRewardInstead) {
    engine::log::Info(engine::Str(kTag, " no rewarded video is available; an interstitial is shown instead"));
    ShowInterstitialAd(std::move(onRewardedComplete), std::move(showAdsResult), where, level, true);
    return;
  }
  game.logEvent(AdEvent::RewardedNotAvailable);
  if (showAdsResult) showAdsResult(ShowAdsResult::AdsNotAvailable);
}

void AdsManager::ShowInterstitialAd(Callback onInterstitialClosed, ResultCallback showAdsResult,
                                    const std::string& where, int level, bool isReward) {
  ZKSDK::GameHooks& game = Game();
  if (!isReward && game.isAdmin()) {
    if (onInterstitialClosed) onInterstitialClosed();
    game.closeOverlay();
    return;
  }
  game.logEvent(AdEvent::InterstitialRequest);
  game.closeOverlay();

  platform::AdMediation& sdk = Sdk();
  // With nothing ready the caller is told at once and its closed callback is dropped, not stored.
  // The load started here is for a later request.
  if (!sdk.IsInterstitialReady()) {
    if (showAdsResult) showAdsResult(ShowAdsResult::AdsNotAvailable);
    game.logEvent(AdEvent::InterstitialNotAvailable);
    sdk.LoadInterstitial();
    return;
  }
  sdk.ShowInterstitial();
  game.logEvent(AdEvent::InterstitialSuccess);
  // As with rewarded videos, a request made while an ad is open only replaces the stored callback,
  // and the open ad keeps its log record.
  const bool wasShowing = _isShowingAds;
  _onInterstitialClosed = std::move(onInterstitialClosed);
  if (wasShowing) return;
  // The rewarded-video list, as the log has always been given.
  const std::optional<AdNetwork> info = ServingNetwork(game);
  if (showAdsResult) showAdsResult(ShowAdsResult::Success);
  const std::string name = info ? OrUnknown(info->name) : "unknown";
  game.logAds(platform::AdFormat::Interstitial, info ? OrUnknown(info->id) : "unknown", name, name, where, level);
}

void AdsManager::OnRewardedOpenEvent() { _isShowingAds = true; }

void AdsManager::OnRewardedCompleted() { _isFinishVideo = true; }

void AdsManager::OnRewardedClosed() {
  // Cleared before the callback runs, so that a reward which asks for another ad is not mistaken
  // for a request made while one is open.
  _isShowingAds = false;
  ZKSDK::GameHooks& game = Game();
  if (!_isFinishVideo) {
    game.updateLogAds(false);
    return;
  }
  // A copy: the reward may ask for the next video, which replaces the stored
  // callback while this one runs.
  const Callback reward = _onRewardedComplete;
  if (reward) reward();
  game.logEvent(AdEvent::RewardedComplete);
  game.closeOverlay();
  game.updateLogAds(true);
}

void AdsManager::OnInterstitialOpenEvent() { _isShowingAds = true; }

void AdsManager::OnInterstitialClosedEvent() {
  _isShowingAds = false;
  // Loaded before the callback, so the next interstitial is already on its way if the callback
  // asks for one.
  Sdk().LoadInterstitial();
  const Callback closed = _onInterstitialClosed;
  if (closed) closed();
  Game().updateLogAds(true);
}

// Only logs. The next load comes from a request that finds nothing ready, or from the next
// interstitial that closes.
void AdsManager::OnInterstitialLoadFailEvent(const platform::AdError& error) {
  engine::log::Error(engine::Str(kTag, " interstitial load failed: ", Describe(error)));
}

void AdsManager::OnInterstitialShowFailedEvent(const platform::AdError& error) {
  engine::log::Info(engine::Str(kTag, " interstitial show failed: ", Describe(error)));
}

void AdsManager::BannerAdLoadedEvent() { engine::log::Info(engine::Str(kTag, " banner loaded")); }

void AdsManager::BannerAdLoadFailedEvent(const platform::AdError& error) {
  // The 5 s is written out in the message, so it has to change together with kBannerRetrySeconds.
  engine::log::Info(engine::Str(kTag, " banner load failed: ", Describe(error), "; retrying in 5 s"));
  StartSequence(IERetryBanner());
}

// Each failure starts one wait and one request; if that request fails too, its event starts the
// next wait.
engine::Sequence AdsManager::IERetryBanner() {
  co_await engine::WaitSeconds(kBannerRetrySeconds);
  RequestBanner();
}

// Like the three handlers after it, this only leaves a trace in the log; no banner state is kept
// here.
void AdsManager::BannerAdClickedEvent() { engine::log::Info(engine::Str(kTag, " banner clicked")); }

void AdsManager::BannerAdScreenPresentedEvent() { engine::log::Info(engine::Str(kTag, " banner screen presented")); }

void AdsManager::BannerAdScreenDismissedEvent() { engine::log::Info(engine::Str(kTag, " banner screen dismissed")); }

void AdsManager::BannerAdLeftApplicationEvent() {
  engine::log::Info(engine::Str(kTag, " banner left the application"));
}
