#include "framework/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/screens/overlay_ui.h"
#include "game/services/analytic_helper.h"
#include "game/services/log_events.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/settings/deployment.h"
#include "services/support/overlay_stage.h"
#include "support/data_fixture.h"

namespace {

using engine::CaptureSink;
using engine::LogLevel;
using nlohmann::json;
using platform::AdFormat;
using platform::SimulatedAdNetwork;
using ZKSDK::Advertising::ShowAdsResult;
using Names = std::vector<std::string>;

// A binary fraction, so frame times add up exactly and waits end on known frames.
constexpr double kFrame = 0.25;

// The persistent ad manager over the simulated network, with videos that
// play for one second, the scene's overlay, and no cloud services: every
// analytics event stays in the queue, where the test reads it.
struct AdsFixture : game_testing::DataFixture {
  CaptureSink log;
  OverlayUI& overlay = game_testing::PlaceOverlay(rt);
  SimulatedAdNetwork& network = Network();
  AdsManager& ads = rt.CreateObject("AdsManager").AddComponent<AdsManager>();
  int paid = 0;
  std::vector<ShowAdsResult> results;

  AdsFixture() {
    rt.Tick(kFrame);  // the manager's first frame: init, first interstitial load
    rt.Tick(kFrame);  // the load answers
  }

  AdsManager::Callback Pay() {
    return [this] { ++paid; };
  }
  AdsManager::ResultCallback Result() {
    return [this](ShowAdsResult r) { results.push_back(r); };
  }
  void Ticks(int frames) {
    for (int i = 0; i < frames; ++i) rt.Tick(kFrame);
  }
  // Long enough for a one-second video to open, complete and close by itself.
  void PlayToTheEnd() { Ticks(10); }
  static Names Events() {
    Names names;
    for (const auto& [name, parameters] : AnalyticHelper::queueData()) names.push_back(name);
    return names;
  }
  // The telemetry messages of one kind the log shows (the link is offline,
  // so each is logged as its kind's name followed by its JSON).
  std::vector<json> Telemetry(const std::string& kind) const {
    std::vector<json> found;
    const auto lines = log.Lines();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].text == kind) found.push_back(json::parse(lines[i + 1].text));
    }
    return found;
  }
  bool OverlayUp() const { return overlay.imgBlack->enabled(); }

 private:
  SimulatedAdNetwork& Network() {
    platform::DeploymentSettings& settings = platform::Deployment::Of(rt).settings;
    settings.adsAppKeyAndroid = "85460dcd";
    settings.ads.watchSeconds = 1.0;
    return *SimulatedAdNetwork::Of(rt);
  }
};

// The common path: the video is handed over (Success at once, log record
// opened with the serving network), plays, earns its reward, and its close
// pays, reports "rad_complete" and closes the log record as a success.
TEST_F(AdsFixture, AWatchedVideoPaysOnItsClose) {
  EXPECT_EQ(network.appKey(), "85460dcd");
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
  EXPECT_TRUE(ads.IsInterstitialAdsAvailable());

  ads.ShowRewardedAds(Pay(), Result(), LOG_AD::rad_gw_collect, 7, false);
  EXPECT_EQ(results, std::vector<ShowAdsResult>{ShowAdsResult::Success});
  EXPECT_EQ(network.showing(), AdFormat::RewardedVideo);
  EXPECT_FALSE(OverlayUp());
  const std::vector<json> opened = Telemetry("CSAdLog");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["type"], "RewardedVideo");
  EXPECT_EQ(opened[0]["adId"], "sim-rewarded-video");
  EXPECT_EQ(opened[0]["adSource"], R"({"placementId":"sim-rewarded-video"})");
  EXPECT_EQ(opened[0]["adName"], "SimulatedVideo");
  EXPECT_EQ(opened[0]["adWhere"], "rad_gw_collect");
  EXPECT_EQ(opened[0]["level"], 7);
  EXPECT_EQ(paid, 0);

  PlayToTheEnd();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Events(), (Names{"rad_request", "rad_complete"}));
  const std::vector<json> updated = Telemetry("CSUpdateAdLog");
  ASSERT_EQ(updated.size(), 1u);
  EXPECT_EQ(updated[0]["status"], "Success");
  EXPECT_EQ(updated[0]["sessionId"], opened[0]["sessionId"]);
}

// Admin mode: no ad, no analytics, no log record; the reward or the closed
// callback runs at once and the overlay is down again.
TEST_F(AdsFixture, AdminModePaysAtOnceWithoutAnAd) {
  global->SetIsAdmin(true);
  ads.ShowRewardedAds(Pay(), Result(), LOG_AD::rad_shop_buy, 3, false);
  ads.ShowInterstitialAd(Pay(), Result(), LOG_AD::iad_game_win, 0, false);
  EXPECT_EQ(paid, 2);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(OverlayUp());
  EXPECT_FALSE(network.showing().has_value());
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Telemetry("CSAdLog").empty());
}

TEST_F(AdsFixture, AVideoClosedBeforeItsRewardPaysNothingEvenIfTheRewardComesLate) {
  network.behaviour.rewardedFinish = false;
  ads.ShowRewardedAds(Pay(), Result(), LOG_AD::rad_shop_try, 2, false);
  PlayToTheEnd();
  EXPECT_FALSE(network.showing().has_value());
  EXPECT_EQ(paid, 0);
  ASSERT_EQ(Telemetry("CSUpdateAdLog").size(), 1u);
  EXPECT_EQ(Telemetry("CSUpdateAdLog")[0]["status"], "Fail");

  ads.OnRewardedCompleted();  // a reward event after the close
  rt.Tick(kFrame);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Events(), Names{"rad_request"});
}

// A second request while the first video is open: its result never comes and
// its reward replaces the first one's.
TEST_F(AdsFixture, ASecondRequestWhileAVideoIsOpenOnlyReplacesTheReward) {
  int firstPaid = 0;
  ads.ShowRewardedAds([&] { ++firstPaid; }, Result(), LOG_AD::rad_gw_collect, 1, false);
  rt.Tick(kFrame);  // opened
  bool secondResult = false;
  ads.ShowRewardedAds(
      Pay(), [&](ShowAdsResult) { secondResult = true; }, LOG_AD::rad_gw_unlock, 1, false);
  EXPECT_FALSE(secondResult);
  EXPECT_EQ(Telemetry("CSAdLog").size(), 1u);

  PlayToTheEnd();
  EXPECT_EQ(firstPaid, 0);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(results, std::vector<ShowAdsResult>{ShowAdsResult::Success});
}

TEST_F(AdsFixture, NoVideoIsNotAvailableOrAnInterstitialInsteadWhenAsked) {
  network.behaviour.rewardedReady = false;
  ads.ShowRewardedAds(Pay(), Result(), LOG_AD::rad_h_currency, 5, false);
  EXPECT_EQ(results, std::vector<ShowAdsResult>{ShowAdsResult::AdsNotAvailable});
  EXPECT_EQ(Events(), (Names{"rad_request", "rad_not_availiable"}));
  EXPECT_FALSE(OverlayUp());

  results.clear();
  ads.ShowRewardedAds(Pay(), Result(), LOG_AD::rad_h_currency, 5, true);
  EXPECT_EQ(results, std::vector<ShowAdsResult>{ShowAdsResult::Success});
  EXPECT_EQ(network.showing(), AdFormat::Interstitial);
  PlayToTheEnd();
  EXPECT_EQ(paid, 1);  // the interstitial's close pays instead
}

// An interstitial request with none loaded: "iad_request" then
// "iad_not_availiable", exactly one new load request, and no closed callback.
TEST_F(AdsFixture, AnInterstitialRequestWithNoneLoadedAsksForExactlyOneLoad) {
  network.behaviour.interstitialReady = false;
  ads.ShowInterstitialAd(Pay(), Result(), LOG_AD::iad_game_lose, 0, false);  // uses up the loaded one
  PlayToTheEnd();
  ASSERT_FALSE(ads.IsInterstitialAdsAvailable());  // the reload after the close found no fill
  EXPECT_EQ(log.Count(LogLevel::Error, "[Ads] interstitial load failed: code 509, no fill"), 1);
  results.clear();
  paid = 0;
  const int loadsBefore = network.interstitialLoadRequests();
  const std::size_t eventsBefore = AnalyticHelper::queueData().size();

  ads.ShowInterstitialAd(Pay(), Result(), LOG_AD::iad_pause_retry, 3, false);
  EXPECT_EQ(network.interstitialLoadRequests(), loadsBefore + 1);
  EXPECT_EQ(results, std::vector<ShowAdsResult>{ShowAdsResult::AdsNotAvailable});
  const Names events = Events();
  EXPECT_EQ(Names(events.begin() + static_cast<long>(eventsBefore), events.end()),
            (Names{"iad_request", "iad_not_availiable"}));
  PlayToTheEnd();
  EXPECT_EQ(paid, 0);
}

TEST_F(AdsFixture, AShownInterstitialReportsItsNetworkAndItsCloseLoadsTheNext) {
  const int loadsBefore = network.interstitialLoadRequests();
  ads.ShowInterstitialAd(Pay(), Result(), LOG_AD::iad_game_win, 0, false);
  EXPECT_EQ(results, std::vector<ShowAdsResult>{ShowAdsResult::Success});
  EXPECT_EQ(Events(), (Names{"iad_request", "iad_success"}));
  const std::vector<json> opened = Telemetry("CSAdLog");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["type"], "Interstitial");
  // The rewarded-video list names the network, and source and name are both
  // its name.
  EXPECT_EQ(opened[0]["adId"], "sim-rewarded-video");
  EXPECT_EQ(opened[0]["adSource"], "SimulatedVideo");
  EXPECT_EQ(opened[0]["adName"], "SimulatedVideo");

  PlayToTheEnd();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(network.interstitialLoadRequests(), loadsBefore + 1);
  ASSERT_EQ(Telemetry("CSUpdateAdLog").size(), 1u);
  EXPECT_EQ(Telemetry("CSUpdateAdLog")[0]["status"], "Success");
  EXPECT_TRUE(ads.IsInterstitialAdsAvailable());
}

TEST_F(AdsFixture, AFailedShowIsOnlyLogged) {
  network.behaviour.showFails = true;
  ads.ShowInterstitialAd(Pay(), Result(), LOG_AD::iad_game_win, 0, false);
  PlayToTheEnd();
  EXPECT_EQ(results, std::vector<ShowAdsResult>{ShowAdsResult::Success});
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(log.Count(LogLevel::Info, "[Ads] interstitial show failed: code 520"), 1);
  EXPECT_TRUE(Telemetry("CSUpdateAdLog").empty());
}

// Without the mediation's information the log record names nothing.
TEST_F(AdsFixture, AMediationLookupThatFindsNothingLogsUnknown) {
  network.behaviour.informationPluginInstalled = false;
  ads.ShowRewardedAds(Pay(), Result(), LOG_AD::rad_gw_collect, 1, false);
  EXPECT_EQ(log.Count(LogLevel::Error, "MediationInfo: class not found: tarvo.mediationinfo.AdsInformation"), 1);
  const std::vector<json> opened = Telemetry("CSAdLog");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["adId"], "unknown");
  EXPECT_EQ(opened[0]["adSource"], "unknown");
  EXPECT_EQ(opened[0]["adName"], "unknown");
}

// A failed banner is asked for again 5 s of game time later, every time.
TEST_F(AdsFixture, AFailedBannerIsRetriedEveryFiveSecondsWithoutLimit) {
  network.behaviour.bannerFails = true;
  ads.RequestBanner();
  rt.Tick(kFrame);                  // the failure arrives; the retry waits from here
  constexpr int kFiveSeconds = 20;  // frames
  for (int retry = 1; retry <= 4; ++retry) {
    Ticks(kFiveSeconds - 1);
    EXPECT_EQ(network.bannerRequests(), retry) << retry;
    Ticks(1);
    EXPECT_EQ(network.bannerRequests(), retry + 1) << retry;
    Ticks(1);  // that one fails too
  }
  EXPECT_EQ(log.Count(LogLevel::Info, "[Ads] banner load failed"), 5);

  network.behaviour.bannerFails = false;
  Ticks(kFiveSeconds + 1);
  EXPECT_TRUE(network.bannerShown());
  EXPECT_EQ(log.Count(LogLevel::Info, "[Ads] banner loaded"), 1);
  Ticks(2 * kFiveSeconds);
  EXPECT_EQ(network.bannerRequests(), 6);  // a loaded banner is not asked for again
}

TEST_F(AdsFixture, ThePauseStateIsForwardedToTheSdk) {
  rt.SetAppPaused(true);
  EXPECT_TRUE(network.paused());
  rt.SetAppPaused(false);
  EXPECT_FALSE(network.paused());
}

}  // namespace
