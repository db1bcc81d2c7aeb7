#pragma once

#include <functional>
#include <string>

#include "framework/ads/show_ads_result.h"
#include "framework/game_hooks.h"
#include "framework/singleton/zk_singletons.h"
#include "platform/ads/ad_mediation.h"

// The one way to rewarded videos, interstitials and the bottom banner. A
// request answers at once through `showAdsResult` and later, for a watched
// video or a closed interstitial, through the completion callback. Every ad
// goes to analytics and to the telemetry log; admin mode skips ads and pays
// at once. The admin flag, the overlay, analytics and the log belong to the
// game above: the manager reaches them through ZKSDK::GameHooks.
//
//   AdsManager::Instance().ShowRewardedAds([] { Pay(); }, [](ShowAdsResult r) { ... }, "rad_shop_buy", level, false);
//
// Only one pending callback of each kind is held: a new request replaces the
// one before. The SDK's events arrive on the main thread; the handlers below
// are what they call.
class AdsManager : public ZKSDK::Singleton::ZK_PersistentSingleton<AdsManager> {
 public:
  using Callback = std::function<void()>;
  using ResultCallback = std::function<void(ZKSDK::Advertising::ShowAdsResult)>;

  void ShowRewardedAds(Callback onRewardedComplete, ResultCallback showAdsResult, const std::string& where, int level,
                       bool showRewardInstead);
  void ShowInterstitialAd(Callback onInterstitialClosed, ResultCallback showAdsResult, const std::string& where,
                          int level, bool isReward);
  bool IsRewardedVideoAvailable() const;
  bool IsInterstitialAdsAvailable() const;
  // Whether an ad (of either kind) is on the screen now.
  bool IsShowingAds() const { return _isShowingAds; }
  // A standard banner at the bottom of the screen (the loading panel's first
  // scene change asks for it).
  void RequestBanner();

  // --- the SDK's events
  void OnRewardedOpenEvent();
  // The current video earned its reward.
  void OnRewardedCompleted();
  // Pays only when the reward event came first.
  void OnRewardedClosed();
  void OnInterstitialOpenEvent();
  void OnInterstitialClosedEvent();
  void OnInterstitialLoadFailEvent(const platform::AdError& error);
  void OnInterstitialShowFailedEvent(const platform::AdError& error);
  void BannerAdLoadedEvent();
  // Asks for the banner again 5 s (game time) later, every time.
  void BannerAdLoadFailedEvent(const platform::AdError& error);
  void BannerAdClickedEvent();
  void BannerAdScreenPresentedEvent();
  void BannerAdScreenDismissedEvent();
  void BannerAdLeftApplicationEvent();

 protected:
  // Initialises the SDK, loads the first interstitial and subscribes the
  // handlers.
  void OnFirstFrame() override;
  void OnAppPause(bool pauseStatus) override;

 private:
  engine::Sequence IERetryBanner();
  platform::AdMediation& Sdk() const;
  ZKSDK::GameHooks& Game() const;

  bool _isFinishVideo = false;
  // Between the SDK's opened and closed events, of either kind.
  bool _isShowingAds = false;
  Callback _onRewardedComplete;
  Callback _onInterstitialClosed;
};
