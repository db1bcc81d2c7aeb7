#include "game/services/analytic_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/config/remote_config.h"
#include "game/services/log_events.h"
#include "game/services/services_initializer.h"
#include "services/support/analytics_fakes.h"
#include "support/data_fixture.h"
#include "support/remote_config_fixture.h"

namespace {

using engine::CaptureSink;
using engine::LogLevel;
using game_testing::RecordingAnalytics;
using game_testing::ScriptedCloud;
using platform::AnalyticsParameter;
using platform::DependencyStatus;

// The start scene's analytics pieces over scripted cloud services: the
// services stay not ready until the test answers the dependency check.
struct AnalyticsFixture : game_testing::DataFixture {
  RecordingAnalytics& analytics = rt.AddSystemAs<platform::AnalyticsService, RecordingAnalytics>();
  ScriptedCloud& cloud = rt.AddSystemAs<platform::RemoteConfigService, ScriptedCloud>();
  RemoteConfig& config = PlaceConfig();
  ServicesInitializer& services = rt.CreateObject("ServicesInitializer").AddComponent<ServicesInitializer>();
  AnalyticHelper& helper = rt.CreateObject("AnalyticHelper").AddComponent<AnalyticHelper>();

  void Ready() { cloud.Answer(DependencyStatus::Available); }
  static std::vector<std::string> QueuedNames() {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : AnalyticHelper::queueData()) names.push_back(name);
    return names;
  }

 private:
  RemoteConfig& PlaceConfig() {
    auto& c = rt.CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
    c.RewardUnockControll = game_testing::kBuiltInUnlock;
    c.RewardVideoCurrencyControll = game_testing::kBuiltInVideos;
    c.LvEnemyDesign = game_testing::kBuiltInLevels;
    return c;
  }
};

// The common path: once the services are ready, an event is queued and sent
// at once, its parameters converted in the map's order.
TEST_F(AnalyticsFixture, AnEventLoggedWhileReadyIsSentAtOnce) {
  Ready();
  ASSERT_TRUE(services.IsReady());
  EventParams params;
  params.Set("level", 4);
  AnalyticHelper::LogEvent(LOG_ONGAME::game_start, 4, params);

  ASSERT_EQ(analytics.sent.size(), 1u);
  EXPECT_EQ(analytics.sent[0].name, "game_start");
  EXPECT_EQ(analytics.sent[0].parameters, (std::vector<AnalyticsParameter>{{"level", std::int64_t{4}}}));
  EXPECT_TRUE(AnalyticHelper::queueData().empty());
}

// 60 events before the services are ready, then a 61st after: the first 50
// go out in order with the 61st; the 51st to the 61st are lost.
TEST_F(AnalyticsFixture, AtMostFiftyEventsWaitForTheServicesAndGoOutInOrder) {
  std::vector<std::string> expected;
  for (int i = 1; i <= 60; ++i) {
    AnalyticHelper::LogEvent("event_" + std::to_string(i));
    if (i <= 50) expected.push_back("event_" + std::to_string(i));
  }
  EXPECT_EQ(QueuedNames(), expected);
  EXPECT_TRUE(analytics.sent.empty());

  Ready();
  AnalyticHelper::LogEvent("event_61");
  EXPECT_EQ(analytics.Names(), expected);
  EXPECT_TRUE(AnalyticHelper::queueData().empty());
}

TEST_F(AnalyticsFixture, AdminModeWritesOneLogLineAndNeitherSendsNorQueues) {
  Ready();
  global->SetIsAdmin(true);
  CaptureSink log;
  EventParams params;
  params.Set("level", 4);
  params.Set("mode", std::string("hard"));
  params.Set("boost", true);
  AnalyticHelper::LogEvent(LOG_ONGAME::game_start, 4, params);

  EXPECT_EQ(log.Count(LogLevel::Info, "game_start {level: 4, mode: hard, boost: True}"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(analytics.sent.empty());
  EXPECT_TRUE(AnalyticHelper::queueData().empty());
}

TEST_F(AnalyticsFixture, ParametersBecomeTextsLongIntegersOrDoubles) {
  Ready();
  EventParams params;
  params.Set("text", std::string("skin_2"));
  params.Set("long", std::int64_t{1} << 40);
  params.Set("int", std::int32_t{-7});
  params.Set("double", 0.1);
  params.Set("float", 0.5f);
  params.Set("bool", false);
  params.Set("text", std::string("skin_3"));  // set again: replaced where it stands
  AnalyticHelper::LogEvent("shop_open", 0, params);

  ASSERT_EQ(analytics.sent.size(), 1u);
  const std::vector<AnalyticsParameter> expected = {
      {"text", std::string("skin_3")},
      {"long", std::int64_t{1} << 40},
      {"int", std::int64_t{-7}},
      {"double", 0.1},
      {"float", 0.5},
      {"bool", std::string("False")},
  };
  EXPECT_EQ(analytics.sent[0].parameters, expected);
}

TEST_F(AnalyticsFixture, AFailureToSendIsLoggedAndCostsOnlyThatEvent) {
  Ready();
  analytics.failOn = "broken";
  CaptureSink log;
  AnalyticHelper::LogEvent("broken");
  EXPECT_EQ(log.Count(LogLevel::Error, "event 'broken' lost: the analytics client broke"), 1);
  AnalyticHelper::LogEvent("fine");
  EXPECT_EQ(analytics.Names(), std::vector<std::string>{"fine"});
}

// Start-up without cloud services: the check's answer is logged with its
// status, the configuration loads from its built-ins without a fetch, and
// its end runs Init, which asks for the instance id and then for the home
// screen (this fixture has no scenes, so the loading panel refuses it).
TEST_F(AnalyticsFixture, WithoutServicesTheConfigurationLoadsBuiltInAndInitAsksForTheHomeScreen) {
  CaptureSink log;
  ASSERT_TRUE(cloud.checked());
  int loaded = 0;
  config.onLoaded.Add([&] { ++loaded; });
  cloud.Answer(DependencyStatus::UnavailableMissing);

  EXPECT_EQ(services.dependencyStatus, DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(services.IsReady());
  EXPECT_EQ(log.Count(LogLevel::Error, "Could not resolve all cloud services dependencies: UnavailableMissing"), 1);
  EXPECT_EQ(cloud.fetchRequests, 0);  // InitRemoteConfig(false)
  EXPECT_TRUE(config.IsLoaded());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(analytics.instanceIdRequests, 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "there is no scene named 'Home'"), 1);

  AnalyticHelper::LogEvent("held");  // never ready this run: held, not sent
  EXPECT_TRUE(analytics.sent.empty());
  EXPECT_EQ(QueuedNames(), std::vector<std::string>{"held"});
}

TEST_F(AnalyticsFixture, WithServicesTheConfigurationIsFetched) {
  EXPECT_EQ(services.dependencyStatus, DependencyStatus::UnavailableOther);  // until the answer
  Ready();
  EXPECT_EQ(cloud.fetchRequests, 1);  // InitRemoteConfig(true)
}

// Each session event carries the stored level; the session advances it
// before the clear, so a clear at stored level 4 reports 5.
TEST_F(AnalyticsFixture, TheSessionEventsCarryTheCurrentLevel) {
  Ready();
  OnGameAnalytic& onGame = AnalyticHelper::OnGame();
  user->SetCurrentLevel(4);
  onGame.LogGamePrepare();
  onGame.LogGameStart();
  onGame.LogGameRevival();
  onGame.LogGameOver(12);
  user->SetCurrentLevel(5);
  onGame.LogGameClear(30);

  EXPECT_EQ(analytics.Names(),
            (std::vector<std::string>{"game_prepare", "game_start", "game_revival", "game_over", "game_clear"}));
  const std::int64_t levels[] = {4, 4, 4, 4, 5};
  for (std::size_t i = 0; i < analytics.sent.size(); ++i) {
    EXPECT_EQ(analytics.sent[i].parameters, (std::vector<AnalyticsParameter>{{"level", levels[i]}}))
        << analytics.sent[i].name;
  }
}

}  // namespace
