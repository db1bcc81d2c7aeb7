/*
 * Checks which push topics the device joins and leaves, and which language code and zone hour are
 * kept as subscribed. The Initialize tests may first store an earlier pair; the call then asks for
 * permission, leaves the topics of a differing stored pair and joins the new ones. The fake
 * service answers inside the call, so requests and stored values can be compared as soon as
 * Initialize returns. Stored values and failUnsubscribe therefore have to be set before it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/push/push_messaging.h"
#include "publisher_sdk/notification/notification.h"
#include "support/data_fixture.h"

namespace {

// A push service that answers every request at once, successfully unless told
// otherwise, and records what was asked.
class FakePush final : public platform::PushMessaging {
 public:
  std::vector<std::string> requests;
  bool failUnsubscribe = false;

  void Subscribe(const std::string& topic, Done done) override { Answer("subscribe " + topic, false, done); }
  void Unsubscribe(const std::string& topic, Done done) override {
    Answer("unsubscribe " + topic, failUnsubscribe, done);
  }
  void RequestPermission(Done done) override { Answer("permission", false, done); }

 private:
  // Records the request before running its callback, so a request made from inside that callback
  // lands after it in the list and the list keeps the order of asking.
  void Answer(const std::string& what, bool fail, const Done& done) {
    requests.push_back(what);
    platform::PushTaskResult r;
    if (fail) {
      r.state = platform::PushTaskResult::State::Faulted;
      r.failures.push_back({true, 7, "topic busy"});
    }
    if (done) done(r);
  }
};

struct Topics : game_testing::DataFixture {
  FakePush& push = rt.AddSystemAs<platform::PushMessaging, FakePush>();

  // The player reads French, whatever the system's language.
  void ReadFrench() {
    // Differs from the table put in use below, so a topic with "fr" cannot have come from the
    // device's language.
    rt.device().language = "German";
    engine::StringTable french;
    ASSERT_TRUE(engine::StringTable::Decode(
        R"({"language": "fr", "name": "Français", "englishName": "French", "digitGroup": " ", "texts": {}})", "test",
        french));
    rt.localization().Add(std::move(french));
    ASSERT_TRUE(rt.localization().Use("fr"));
  }
};

TEST_F(Topics, FirstInitializationSubscribesToLanguageAndZone) {
  ReadFrench();
  // 60 minutes are 1 hour: one topic carries the language alone, all-fr, and the other has the
  // hour appended, all-fr1.
  TSDK::Notification::Initialize("Unknown", 60);
  EXPECT_EQ(push.requests, (std::vector<std::string>{"permission", "subscribe all-fr", "subscribe all-fr1"}));
  EXPECT_EQ(TSDK::Notification::SubscribedLanguageCode(), "fr");
  EXPECT_EQ(TSDK::Notification::SubscribedTimeZoneHours(), 1);
  // The next call passes 120 minutes, a different zone, so an empty list shows that it stopped
  // early rather than found nothing to change.
  push.requests.clear();
  TSDK::Notification::Initialize("Unknown", 120);  // a second call in the same run does nothing
  EXPECT_TRUE(push.requests.empty());
}

TEST_F(Topics, AChangedZoneMovesToTheNewTopicsAfterBothUnsubscriptions) {
  TSDK::Notification::SetSubscribedLanguageCode("fr");
  TSDK::Notification::SetSubscribedTimeZoneHours(1);
  ReadFrench();
  // The stored hour is 1 and 120 minutes give 2. The topic all-fr is the same before and after,
  // yet it is left and joined again along with the zone topic.
  TSDK::Notification::Initialize("Unknown", 120);
  EXPECT_EQ(push.requests, (std::vector<std::string>{"permission", "unsubscribe all-fr", "unsubscribe all-fr1",
                                                     "subscribe all-fr", "subscribe all-fr2"}));
  EXPECT_EQ(TSDK::Notification::SubscribedTimeZoneHours(), 2);
}

TEST_F(Topics, AFailedUnsubscriptionLeavesTheStoredTopics) {
  TSDK::Notification::SetSubscribedLanguageCode("vi");
  TSDK::Notification::SetSubscribedTimeZoneHours(7);
  push.failUnsubscribe = true;
  engine::CaptureSink log;
  TSDK::Notification::Initialize("English", -210);  // -3:30 gives -3
  // -210 / 60 is -3.5, cut toward zero; rounding down would give -4.
  EXPECT_EQ(TSDK::Notification::TimeZoneHours(), -3);
  EXPECT_EQ(TSDK::Notification::SubscribedLanguageCode(), "vi");
  // Two lines, one for each of the two topics that could not be left.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "UnsubscribeAsync encounted an errorError.7: topic busy"), 2);
}

TEST_F(Topics, UnknownLanguagesUseEnglishAndTheTokenIsMaskedInTheLog) {
  EXPECT_EQ(TSDK::Notification::CodeOf("Dutch"), "en");
  EXPECT_EQ(TSDK::Notification::CodeOf("Vietnamese"), "vi");
  engine::CaptureSink log;
  TSDK::Notification::OnTokenReceivedHandler("0123456789secret");
  EXPECT_EQ(TSDK::Notification::Token(), "0123456789secret");
  EXPECT_EQ(log.Count("TokenReceived = 012345\u2026"), 1);
  EXPECT_EQ(log.Count("secret"), 0);
}

}  // namespace
