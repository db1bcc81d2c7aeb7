/*
 * Checks how the mediation text turns into a list of ad networks: records are split at "$$$" and
 * fields at "~~~", the third field says whether the network is available, and the fourth is a JSON
 * configuration that supplies the id. Most tests hand MediationInfo::Parse a literal text and
 * compare the result through Entry and Entries. The list kind passed with the text picks the
 * instances that may fill a blank id and the name at the head of an error line. The last test goes
 * through the platform's plug-in, so it needs a Runtime and an initialised simulated network.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/ads/simulated_ad_network.h"
#include "publisher_sdk/mediation/mediation_info.h"

namespace {

using engine::CaptureSink;
using engine::LogLevel;
using TarvoSDK::AdsInformation;
using TarvoSDK::MediationInfo;
using List = MediationInfo::List;

// Holds the values of three accessors so that a whole list can be compared in one expectation. The
// defaulted == needs all three to match.
struct Entry {
  std::string name;
  bool available;
  std::string id;
  bool operator==(const Entry&) const = default;
};

// Keeps the order of the list, so the comparisons also check the order of the records. Detail() is
// left out and has to be checked apart.
std::vector<Entry> Entries(const std::vector<AdsInformation>& list) {
  std::vector<Entry> out;
  for (const AdsInformation& a : list) out.push_back({a.Name(), a.Available(), a.Id()});
  return out;
}

// Two records: A serving with its own placement id, B not serving and
// naming no id at all.
TEST(MediationInfo, TwoRecordsGiveTwoEntriesWithTheirIdsOrDefault) {
  const std::vector<AdsInformation> list =
      MediationInfo::Parse(R"(0~~~A~~~1~~~{"placementId":"p1"}$$$1~~~B~~~0~~~{})", List::RewardedVideo);
  EXPECT_EQ(Entries(list), (std::vector<Entry>{{"A", true, "p1"}, {"B", false, "default"}}));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Detail(), R"({"placementId":"p1"})");
  EXPECT_EQ(list[1].Detail(), "{}");
}

TEST(MediationInfo, TheIdIsTheFirstIdMemberPresentAndBlankOnesFallBackToDefault) {
  struct Case {
    const char* configuration;
    const char* id;
  };
  // The first five rows fix the order of preference: each drops the winner of the row before.
  // Their members stand in the reverse order in the text, so a parser that took the first one
  // written would fail.
  const Case cases[] = {
      {R"({"unitId":"u","zoneId":"z","adUnitId":"a","PlacementId":"P","placementId":"p"})", "p"},
      {R"({"unitId":"u","zoneId":"z","adUnitId":"a","PlacementId":"P"})", "P"},
      {R"({"unitId":"u","zoneId":"z","adUnitId":"a"})", "a"},
      {R"({"unitId":"u","zoneId":"z"})", "z"},
      {R"({"unitId":"u"})", "u"},
      {R"({"placementId":12345})", "12345"},
      {R"({"placementId":"   ","unitId":"u"})", "default"},  // the first present wins, even blank
      {R"({"placementId":null})", "default"},
      {R"({"other":"x"})", "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configuration);
    const auto list = MediationInfo::Parse(std::string("0~~~N~~~1~~~") + c.configuration, List::RewardedVideo);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id(), c.id);
  }
}

// Records without an id of their own take the list's instances in turn,
// while they last; records with their own id take none.
TEST(MediationInfo, BlankIdsTakeTheInstancesOfTheirListInTurn) {
  // The rewarded list has two groups, but the instances come from the first alone. A takes "rv0",
  // B keeps "own" without using one up, C takes "rv1", and D gets "default" although "x" is still
  // unused in group "h".
  const std::string config =
      R"({"controllerConfig":{"instancesMap":{)"
      R"("rewardedVideo":[{"demandGroupName":"g","instances":["rv0","rv1"]},{"demandGroupName":"h","instances":["x"]}],)"
      R"("interstitial":[{"demandGroupName":"g","instances":["is0"]}]}}})";
  const std::string text = "0~~~A~~~1~~~" + config + "$$$1~~~B~~~1~~~{\"placementId\":\"own\"}$$$2~~~C~~~0~~~" +
                           config + "$$$3~~~D~~~0~~~" + config;
  EXPECT_EQ(Entries(MediationInfo::Parse(text, List::RewardedVideo)),
            (std::vector<Entry>{{"A", true, "rv0"}, {"B", true, "own"}, {"C", false, "rv1"}, {"D", false, "default"}}));
  // The same text read as the interstitial list offers one instance, so A uses it and C already
  // falls back to "default".
  EXPECT_EQ(
      Entries(MediationInfo::Parse(text, List::Interstitial)),
      (std::vector<Entry>{{"A", true, "is0"}, {"B", true, "own"}, {"C", false, "default"}, {"D", false, "default"}}));
  // A map of the wrong shape is no map.
  EXPECT_EQ(
      MediationInfo::Parse(R"(0~~~A~~~1~~~{"controllerConfig":{"instancesMap":[1]}})", List::Interstitial)[0].Id(),
      "default");
}

TEST(MediationInfo, ARecordThatDoesNotParseIsSkippedWithAnErrorLine) {
  struct Case {
    const char* record;
    const char* error;
  };
  const Case cases[] = {
      {"0~~~A~~~1", "a record needs 4 fields, this one has 3"},
      {"0~~~~~~A~~~1~~~", "a record needs 4 fields, this one has 3"},  // empty fields are dropped
      {R"(0~~~A~~~1~~~{"placementId":)", "the configuration is not JSON"},
      {"0~~~A~~~1~~~[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
       "]]]]]]"
       "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
       "the configuration is nested 70 levels deep"},
      {"0~~~A~~~1~~~[1, 2]", "the configuration is not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    CaptureSink log;
    // A good record follows the bad one, which shows that a bad record costs its own entry and
    // parsing goes on after it.
    const std::string text = std::string(c.record) + R"($$$0~~~Good~~~1~~~{"zoneId":"z"})";
    EXPECT_EQ(Entries(MediationInfo::Parse(text, List::Interstitial)), (std::vector<Entry>{{"Good", true, "z"}}));
    EXPECT_EQ(log.Count(LogLevel::Error, std::string("GetInterstitialInformation: ") + c.error), 1);
    // The sink is new for each case, so this proves the bad record caused one line in total and
    // the good one none.
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  CaptureSink log;
  EXPECT_TRUE(MediationInfo::Parse("0~~~A~~~1", List::RewardedVideo).empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "GetAdsInformation: "), 1);
}

TEST(MediationInfo, AnEmptyTextOrAStateThatIsNotANumberIsNothingAvailable) {
  EXPECT_TRUE(MediationInfo::Parse("", List::RewardedVideo).empty());
  EXPECT_TRUE(MediationInfo::Parse("$$$$$$", List::RewardedVideo).empty());
  // The state "on" is no number, so A stays in the list as unavailable, while " 1 " counts as 1
  // despite its blanks. The empty record between them adds no entry.
  EXPECT_EQ(Entries(MediationInfo::Parse("x~~~A~~~on~~~{}$$$$$$1~~~B~~~ 1 ~~~{}", List::RewardedVideo)),
            (std::vector<Entry>{{"A", false, "default"}, {"B", true, "default"}}));
}

// Through the platform's plug-in: the simulated network serving videos is
// the first available entry; without the plug-in there is nothing, and one
// error line says why.
TEST(MediationInfo, ThePlatformPluginNamesTheServingNetwork) {
  engine::Runtime rt;
  platform::SimulatedAdNetwork& ads = *platform::SimulatedAdNetwork::Of(rt);
  ads.Init("85460dcd");
  const std::optional<AdsInformation> video = MediationInfo::GetAvailableAdsInformation();
  ASSERT_TRUE(video.has_value());
  EXPECT_EQ(video->Name(), "SimulatedVideo");
  EXPECT_EQ(video->Id(), "sim-rewarded-video");
  EXPECT_EQ(Entries(MediationInfo::GetInterstitialInformation()),
            (std::vector<Entry>{{"SimulatedInterstitial", false, "sim-interstitial"},
                                {"SimulatedExchange", false, "sim-exchange-interstitial"}}));
  EXPECT_FALSE(MediationInfo::GetAvailableInterstitialInformation().has_value());  // none loaded

  ads.behaviour.informationPluginInstalled = false;
  CaptureSink log;
  EXPECT_EQ(MediationInfo::GetAdsInformationString(), "");
  EXPECT_TRUE(MediationInfo::GetInterstitialInformation().empty());
  // Two lines, because each of the two calls above looks for the plug-in anew and reports its
  // absence.
  EXPECT_EQ(log.Count(LogLevel::Error, "MediationInfo: class not found: tarvo.mediationinfo.AdsInformation"), 2);
}

}  // namespace
