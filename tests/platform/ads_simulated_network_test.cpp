/*
 * Drives the simulated ad network frame by frame and compares the events it raises with an
 * expected list. A request only records what is to happen; its events come from a later Tick, so
 * each test calls, ticks and then reads the journal. Deployment settings give the network its
 * starting behaviour and have to be set before the network is first fetched, while the behaviour
 * itself can still be changed before a request. Input goes through real pointer presses on the
 * ad's own buttons. The last test queries the information plugin by class and method name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/ads_information_plugin.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/settings/deployment.h"
#include "tests/engine/support/temp_dir.h"

namespace platform {
namespace {

using engine::CaptureSink;
using engine::LogLevel;
using engine::Runtime;

// Seconds per Tick: ten ticks make up the one-second watch time that most of these tests use.
constexpr double kFrame = 0.1;

// Every event the SDK raises, by name, in order.
struct EventJournal {
  std::vector<std::string> events;

  // The handlers capture this, so a journal must stay at its address for as long as the network
  // can raise events. Create it before the request whose events matter, as earlier ones are not
  // replayed.
  explicit EventJournal(AdMediation& sdk) {
    AdMediationEvents& e = sdk.events;
    e.interstitialOpened.Subscribe(Note("interstitial opened"));
    e.interstitialClosed.Subscribe(Note("interstitial closed"));
    e.interstitialLoadFailed.Subscribe(NoteError("interstitial load failed"));
    e.interstitialShowFailed.Subscribe(NoteError("interstitial show failed"));
    e.rewardedOpened.Subscribe(Note("rewarded opened"));
    e.rewardedEarned.Subscribe(Note("rewarded earned"));
    e.rewardedClosed.Subscribe(Note("rewarded closed"));
    e.rewardedShowFailed.Subscribe(NoteError("rewarded show failed"));
    e.bannerLoaded.Subscribe(Note("banner loaded"));
    e.bannerLoadFailed.Subscribe(NoteError("banner load failed"));
    e.bannerClicked.Subscribe(Note("banner clicked"));
  }
  std::function<void()> Note(std::string name) {
    return [this, name] { events.push_back(name); };
  }
  std::function<void(const AdError&)> NoteError(std::string name) {
    // The error code becomes part of the entry, for example "interstitial show failed 509", so one
    // list checks order and codes together.
    return [this, name](const AdError& error) { events.push_back(name + " " + std::to_string(error.code)); };
  }
  // The events so far, then forgets them.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

// The order of the members matters: Install needs the runtime, and the journal needs the network
// that Install returns.
struct SimulatedAdsTest : ::testing::Test {
  Runtime rt;
  SimulatedAdNetwork& ads = Install();
  EventJournal journal{ads};

  SimulatedAdNetwork& Install() {
    // This must come before the network is first fetched, since that is when its behaviour takes
    // the values from the settings.
    Deployment::Of(rt).settings.ads.watchSeconds = 1.0;
    SimulatedAdNetwork* network = SimulatedAdNetwork::Of(rt);
    network->Init("85460dcd");
    return *network;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  // A press and release on the button, as a player's finger would.
  void Click(engine::Button& button) {
    const engine::Vec3 at = button.rectTransform().worldPosition();
    engine::Input& input = engine::Input::Of(rt);
    input.PressPointer(0, {at.x, at.y});
    input.ReleasePointer(0, {at.x, at.y});
    rt.Tick(kFrame);
  }
};

// The common path: a rewarded video opens in the next frame, plays for
// watchSeconds of unscaled time (paused game or not), earns its reward, and
// closes by itself a little later when nobody presses close.
TEST_F(SimulatedAdsTest, ARewardedVideoOpensPlaysEarnsAndClosesByItself) {
  // The general accessor must return this same object, so code that asks for AdMediation reaches
  // the simulation.
  EXPECT_EQ(&AdMediation::Of(rt), &ads);
  EXPECT_EQ(ads.appKey(), "85460dcd");
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());
  rt.clock().SetTimeScale(0.0f);  // the game is paused behind the ad

  ads.ShowRewardedVideo();
  // The ad counts as showing at once, although its opened event waits for the next frame.
  ASSERT_TRUE(ads.showing().has_value());
  EXPECT_TRUE(journal.events.empty());  // never from inside the call
  engine::SceneObject* screen = ads.screen().root();
  ASSERT_NE(screen, nullptr);
  auto* canvas = screen->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortOrder(), SimulatedAdScreen::kSortOrder);
  EXPECT_EQ(ads.screen().countdown()->text(), "Reward in 1 s");
  EXPECT_FALSE(ads.screen().closeButton()->interactable());

  rt.Tick(kFrame);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"rewarded opened"}));
  // With the tick above this makes 11 x 0.1 = 1.1 s. Going one tick past 1.0 s keeps the result
  // free of rounding in the summed steps.
  Ticks(10);  // 1.1 s: the countdown has ended
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"rewarded earned"}));
  EXPECT_TRUE(ads.screen().closeButton()->interactable());
  // The cast drops any fraction, so one more tick makes sure the automatic close is passed.
  Ticks(int(SimulatedAdNetwork::kAutoCloseSeconds / kFrame) + 1);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"rewarded closed"}));
  EXPECT_FALSE(ads.showing().has_value());
  EXPECT_EQ(rt.FindObject("SimulatedAd"), nullptr);
}

TEST_F(SimulatedAdsTest, ThePlayerClosesEarlyForNoRewardOrClosesOnceTheCountdownEnds) {
  ads.ShowRewardedVideo();
  rt.Tick(kFrame);
  engine::Button& close = *ads.screen().closeButton();
  // Only 0.2 s have gone by after this click, well inside the one-second countdown.
  Click(close);  // not yet: the button is not interactable
  EXPECT_TRUE(ads.showing().has_value());
  Click(*ads.screen().closeEarlyButton());
  rt.Tick(kFrame);
  // No "rewarded earned" in between: closing early ends the ad without the reward.
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"rewarded opened", "rewarded closed"}));

  ads.ShowRewardedVideo();
  // 1.1 s is past the countdown but before the automatic close, so the click below is what ends
  // the ad.
  Ticks(11);
  Click(*ads.screen().closeButton());
  rt.Tick(kFrame);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"rewarded opened", "rewarded earned", "rewarded closed"}));
}

TEST_F(SimulatedAdsTest, InterstitialsLoadThenShowOnceAndMustBeLoadedAgain) {
  EXPECT_FALSE(ads.IsInterstitialReady());
  ads.LoadInterstitial();
  // Even a load that succeeds is not ready inside the call; it takes a frame.
  EXPECT_FALSE(ads.IsInterstitialReady());
  rt.Tick(kFrame);
  ASSERT_TRUE(ads.IsInterstitialReady());

  ads.ShowInterstitial();
  EXPECT_FALSE(ads.IsInterstitialReady());  // used up
  // An interstitial has no reward to give up, so this button is null and must be checked before
  // use on a screen of either kind.
  EXPECT_EQ(ads.screen().closeEarlyButton(), nullptr);
  // 2.5 s covers the one-second watch time and the automatic close after it.
  Ticks(25);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"interstitial opened", "interstitial closed"}));

  ads.ShowInterstitial();
  rt.Tick(kFrame);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"interstitial show failed 509"}));
  EXPECT_EQ(ads.interstitialLoadRequests(), 1);
  // A show request that fails is counted too: one that opened and one refused with 509.
  EXPECT_EQ(ads.interstitialShowRequests(), 2);
}

// What the behaviour makes of the next requests.
TEST_F(SimulatedAdsTest, TheBehaviourDecidesWhatTheNextRequestsDo) {
  // Plain function pointers are enough because the lambdas in the table capture nothing. script
  // changes the behaviour, request makes the call, and events is the complete expected list.
  struct Case {
    const char* what;
    void (*script)(SimulatedAdBehaviour&);
    void (*request)(SimulatedAdNetwork&);
    std::vector<std::string> events;
  };
  const auto rewarded = [](SimulatedAdNetwork& a) { a.ShowRewardedVideo(); };
  const auto load = [](SimulatedAdNetwork& a) { a.LoadInterstitial(); };
  const auto banner = [](SimulatedAdNetwork& a) { a.LoadBanner(BannerSize::Standard, BannerPosition::Bottom); };
  // The codes tell the causes apart: 509 when there is no ad to give, which includes a failing
  // banner, 510 for a failed load and 520 for a failed show.
  const Case cases[] = {
      {"closed half-way",
       [](SimulatedAdBehaviour& b) { b.rewardedFinish = false; },
       rewarded,
       {"rewarded opened", "rewarded closed"}},
      {"no video", [](SimulatedAdBehaviour& b) { b.rewardedReady = false; }, rewarded, {"rewarded show failed 509"}},
      {"show fails", [](SimulatedAdBehaviour& b) { b.showFails = true; }, rewarded, {"rewarded show failed 520"}},
      {"load fails", [](SimulatedAdBehaviour& b) { b.loadFails = true; }, load, {"interstitial load failed 510"}},
      {"no fill", [](SimulatedAdBehaviour& b) { b.interstitialReady = false; }, load, {"interstitial load failed 509"}},
      {"banner fails", [](SimulatedAdBehaviour& b) { b.bannerFails = true; }, banner, {"banner load failed 509"}},
      {"banner", [](SimulatedAdBehaviour&) {}, banner, {"banner loaded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new runtime for each case keeps a flag set by one script from affecting the next.
    Runtime fresh;
    SimulatedAdNetwork& network = *SimulatedAdNetwork::Of(fresh);
    network.Init("85460dcd");
    network.behaviour.watchSeconds = 1.0;
    EventJournal events(network);
    // The script runs after Init and before the request, so the changed flags must take effect
    // without another Init.
    c.script(network.behaviour);
    c.request(network);
    // 3 s is longer than a whole ad, so an unexpected extra event would show up in the list as
    // well.
    for (int i = 0; i < 30; ++i) fresh.Tick(kFrame);
    EXPECT_EQ(events.events, c.events);
  }
}

TEST(SimulatedAds, NothingLoadsBeforeInitAndTheSettingsFileSetsTheBehaviour) {
  engine::testing::TempDir dir;
  std::ofstream(dir.File("settings.json"))
      << R"({"ads": {"rewardedReady": false, "watchSeconds": 2, "rewardedFinish": false,
                     "showFails": true, "loadFails": true, "bannerFails": true}})";
  const SettingsLoad load = LoadDeploymentSettings(dir.File("settings.json"), {});
  ASSERT_TRUE(load.ok) << load.error;
  // An empty list proves that all six names in the file were recognised; a misspelt one would be
  // reported here.
  EXPECT_TRUE(load.unknownKeys.empty());

  Runtime rt;
  Deployment::Of(rt).settings = load.settings;
  SimulatedAdNetwork& ads = *SimulatedAdNetwork::Of(rt);
  const SimulatedAdBehaviour& b = ads.behaviour;
  EXPECT_FALSE(b.rewardedReady);
  // The file does not mention this flag, so it keeps its default of true.
  EXPECT_TRUE(b.interstitialReady);
  EXPECT_EQ(b.watchSeconds, 2.0);
  EXPECT_FALSE(b.rewardedFinish);
  EXPECT_TRUE(b.showFails && b.loadFails && b.bannerFails);

  EventJournal journal(ads);
  // Init is left out on purpose. Both requests fail with 508 although loadFails and bannerFails
  // are set, which would give 510 and 509: the check for Init comes first.
  ads.LoadInterstitial();
  ads.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
  rt.Tick(kFrame);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"interstitial load failed 508", "banner load failed 508"}));
}

TEST_F(SimulatedAdsTest, TheCountdownStandsStillWhileTheAppIsInTheBackground) {
  ads.ShowRewardedVideo();
  ads.SetPaused(true);
  // 3 s would be enough for the whole ad, yet only the opened event arrives: a pause stops the
  // countdown but not the opening.
  Ticks(30);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"rewarded opened"}));
  ads.SetPaused(false);
  // The countdown still has its full second to run, so 2.5 s brings both the reward and the
  // automatic close.
  Ticks(25);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"rewarded earned", "rewarded closed"}));
}

TEST_F(SimulatedAdsTest, TheBannerIsAStripAlongTheBottomThatTakesClicks) {
  ads.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
  rt.Tick(kFrame);
  ASSERT_TRUE(ads.bannerShown());
  engine::SceneObject* banner = rt.FindObject("SimulatedBanner");
  ASSERT_NE(banner, nullptr);
  auto* strip = banner->GetComponentInChildren<engine::Button>();
  ASSERT_NE(strip, nullptr);
  // Corner 0 lies less than one unit above zero height, which is the bottom edge of the screen.
  EXPECT_LT(strip->rectTransform().WorldCorners()[0].y, 1.0f);  // on the bottom edge
  Click(*strip);
  rt.Tick(kFrame);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"banner loaded", "banner clicked"}));
}

TEST_F(SimulatedAdsTest, TheInformationPluginAnswersByClassAndMethodName) {
  const PluginAnswer videos = CallAdsInformationPlugin(rt, kAdsInformationClass, "GetAdsInformation");
  ASSERT_TRUE(videos.ok);
  // Fields are separated by ~~~ and a record ends with $$$. rfind with position 0 is a test for a
  // prefix, so more records may follow the first one.
  EXPECT_EQ(videos.text.rfind(R"(0~~~SimulatedVideo~~~1~~~{"placementId":"sim-rewarded-video"}$$$)", 0), 0u)
      << videos.text;
  ads.LoadInterstitial();
  rt.Tick(kFrame);
  const PluginAnswer interstitials = CallAdsInformationPlugin(rt, kAdsInformationClass, "GetInterstitialInformation");
  ASSERT_TRUE(interstitials.ok);
  EXPECT_EQ(interstitials.text.rfind("0~~~SimulatedInterstitial~~~1~~~", 0), 0u) << interstitials.text;

  EXPECT_EQ(CallAdsInformationPlugin(rt, "tarvo.other.Class", "GetAdsInformation").error,
            "class not found: tarvo.other.Class");
  // The class is known here but the method is not, and that is refused as well.
  EXPECT_FALSE(CallAdsInformationPlugin(rt, kAdsInformationClass, "GetBannerInformation").ok);
  // Without the plugin the answer is the same "class not found" as for a wrong class name, so the
  // error text does not tell a caller which of the two happened.
  ads.behaviour.informationPluginInstalled = false;
  const PluginAnswer missing = CallAdsInformationPlugin(rt, kAdsInformationClass, "GetAdsInformation");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, std::string("class not found: ") + kAdsInformationClass);
}

}  // namespace
}  // namespace platform
