/*
 * Checks how telemetry messages turn into JSON and back, and how server messages change the
 * settings that logging reads. Client messages write their fields to JSON, with a masked form for
 * the log where they carry a token. Server messages are made by wire name from the registry,
 * filled by Decode and then applied by OnData, in that order. The results land in shared state
 * such as LogConfig::Current() and the stored preferences, so the tests look there or in the lines
 * a CaptureSink collects.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/log.h"
#include "engine/json/outside_json.h"
#include "support/data_fixture.h"
#include "telemetry/account_manager.h"
#include "telemetry/client_messages.h"
#include "telemetry/guid.h"
#include "telemetry/log_config.h"
#include "telemetry/log_manager.h"
#include "telemetry/remote_config_data.h"
#include "telemetry/server_message_registry.h"
#include "telemetry/server_messages.h"

namespace {

using game_testing::DataFixture;

TEST_F(DataFixture, ClientMessagesWriteTheirFieldsInOrderThenClientTime) {
  OSNet::CSAdLog ad;
  ad.sessionId = "s";
  ad.type = "RewardedVideo";
  ad.adWhere = "rad_gw_collect";
  ad.level = 4;
  // ordered_json keeps insertion order; the plain json type sorts its keys and would hide a wrong
  // field order.
  const nlohmann::ordered_json j = ad.ToJson();
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"sessionId", "type", "adId", "adSource", "adName", "adWhere", "level",
                                            "clientTime"}));
  EXPECT_TRUE(j["adId"].is_null());  // an absent text is null
  EXPECT_EQ(j["level"], 4);
}

// The wire text is written straight from the fields; it must be what the JSON
// library writes for ToJson, byte for byte, for every kind of field.
TEST_F(DataFixture, ClientMessagesWriteTheTextTheJsonLibraryWould) {
  // The values are picked for the places where two writers could differ: a quote, a newline and a
  // control character to escape, valid two-byte UTF-8, a byte that is not UTF-8, the lowest 32-bit
  // int, and map entries given out of alphabetical order.
  OSNet::CSResourceLog resource;
  resource.flowType = "sink\"\n\x01";
  resource.itemId = "caf\xC3\xA9";
  resource.currency = "bad\xFF";
  resource.amount = -2147483647 - 1;
  resource.detail = {{"b", "2"}, {"a", "\t"}};
  OSNet::CSFCMReceivedLog fcm;
  fcm.messageId = "m";
  fcm.gameRunning = true;
  OSNet::CSLoadGameLog load;
  // This is 2^53 + 1, which a double cannot hold: a writer that went through double would print
  // 9007199254740992.
  load.timeLoadGame = 9007199254740993;
  OSNet::AccountManager::Instance().SetFcmToken("abcdefghijklmnop");
  const OSNet::CSInitSession init(rt.device());
  const OSNet::CSForceClose close;
  const OSNet::CSMessage* messages[] = {&resource, &fcm, &load, &init, &close};
  for (const OSNet::CSMessage* m : messages) {
    EXPECT_EQ(m->ToJsonText(), engine::json::Dump(m->ToJson())) << m->KindName();
  }
  // The resource message has no masked form, while the session message, which carries the push
  // token, gives the text of its logged JSON.
  EXPECT_EQ(resource.MaskedText(), std::nullopt);
  EXPECT_EQ(init.MaskedText(), engine::json::Dump(init.ToLoggedJson()));
}

TEST_F(DataFixture, InitSessionCarriesTheDeviceAndMasksTheTokenInTheLog) {
  rt.device().packageId = "com.example.game";
  rt.device().utcOffsetMinutes = -210;
  OSNet::AccountManager::Instance().SetDeviceId("device-1");
  OSNet::AccountManager::Instance().SetFcmToken("abcdefghijklmnop");
  OSNet::CSInitSession init(rt.device());
  // -1 is sent as long as the server has not assigned a code.
  EXPECT_EQ(init.code, -1);
  EXPECT_EQ(init.gameId, "com.example.game");
  EXPECT_EQ(init.platform, "android");
  EXPECT_EQ(init.ToJson()["fcmToken"], "abcdefghijklmnop");
  EXPECT_EQ(init.ToLoggedJson()["fcmToken"], "abcdef\u2026");
  // Local wall-clock time, not UTC: 3.5 hours behind.
  const auto utc =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // The offset is -210 * 60,000 = -12,600,000 ms. The 5 seconds allow for the time between the
  // message's stamp and the clock reading above.
  EXPECT_NEAR(static_cast<double>(init.clientTime), static_cast<double>(utc - 210 * 60'000), 5000.0);
}

TEST_F(DataFixture, ServerMessagesDecodeMembersWithoutRegardToCase) {
  auto msg = OSNet::ServerMessageRegistry::Catalogue().Make("sc_client_config");
  ASSERT_NE(msg, nullptr);
  std::string error;
  // "LOGAD" has to match logAd despite its case, and the member "unknown" has to be skipped
  // without failing the decode.
  ASSERT_TRUE(msg->Decode({{"LOGAD", false}, {"logLevel", true}, {"unknown", 3}, {"Message", "Success"}}, error));
  msg->OnData();
  EXPECT_FALSE(OSNet::LogConfig::Current().LogAds);
  EXPECT_TRUE(OSNet::LogConfig::Current().LogLevel);
  EXPECT_EQ(msg->ToString(), "SCClientConfig: Success");

  // A member of the wrong kind: not delivered.
  auto bad = OSNet::ServerMessageRegistry::Catalogue().Make("sc_init_session");
  EXPECT_FALSE(bad->Decode({{"code", "not a number"}}, error));
  EXPECT_FALSE(bad->Decode(nlohmann::json::array({1, 2}), error));
  // An unregistered name gives null, so a caller has to test the result before calling Decode.
  EXPECT_EQ(OSNet::ServerMessageRegistry::Catalogue().Make("sc_unheard_of"), nullptr);
}

TEST_F(DataFixture, LogSwitchesTurnKindsOffWithAWarning) {
  engine::CaptureSink log;
  OSNet::LogConfig::Current().LogAds = false;
  OSNet::LogManager::LogAds(OSNet::AdsType::RewardedVideo, "id", "src", "name", "where", 1);
  OSNet::LogManager::UpdateLogAds(OSNet::AdsStatus::Fail);
  // Two warnings: both starting an ad log and updating one check the switch.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Server Config Turn Off Log Ads"), 2);
  // No ad was ever logged: the session id is still all zero.
  EXPECT_EQ(OSNet::LogManager::AdsSessionId().ToString(), "00000000-0000-0000-0000-000000000000");

  OSNet::LogConfig::Current().LogAds = true;
  OSNet::LogManager::LogAds(OSNet::AdsType::Interstitial, "id", "src", "name", "where", 1);
  const std::string id = OSNet::LogManager::AdsSessionId().ToString();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
  // The pattern above would also accept the all-zero id, so this check is what proves that a new
  // one was made.
  EXPECT_NE(id, OSNet::Guid{}.ToString());
}

TEST_F(DataFixture, LevelLogNamesAreLowerCase) {
  EXPECT_EQ(OSNet::NameOf(OSNet::LevelDifficulty::Hard), "Hard");
  EXPECT_EQ(OSNet::NameOf(OSNet::PassLevelStatus::FailAfterPassed), "FailAfterPassed");
  engine::CaptureSink log;
  // NameOf keeps the mixed case, so the lower-casing happens when the message is built. The log
  // line shows the message text, which lets the test do without a server.
  OSNet::LogManager::LogLevel(3, OSNet::LevelDifficulty::Hard, 20, OSNet::PassLevelStatus::FailAfterPassed, "w");
  EXPECT_EQ(log.Count("\"difficulty\":\"hard\""), 1);
  EXPECT_EQ(log.Count("\"status\":\"failafterpassed\""), 1);
}

TEST_F(DataFixture, ServerConfigIsStoredAndReadBack) {
  EXPECT_FLOAT_EQ(OSNet::RemoteConfigManager::Config().coinUpdateLevelBase, 0.0f);
  EXPECT_TRUE(rt.prefs().HasKey(OSNet::RemoteConfigManager::kKey));  // the default is stored on first read

  auto msg = OSNet::ServerMessageRegistry::Catalogue().Make("sc_remote_config");
  std::string error;
  // The number arrives as the text "2.5" and still has to be read as the float 2.5.
  ASSERT_TRUE(msg->Decode({{"mapKeyValue", {{"coinUpdateLevelBase", "2.5"}}}}, error));
  msg->OnData();
  EXPECT_FLOAT_EQ(OSNet::RemoteConfigManager::Config().coinUpdateLevelBase, 2.5f);
  // OnData also has to write the new value to the preferences, not just change it in memory.
  EXPECT_NE(rt.prefs().GetString(OSNet::RemoteConfigManager::kKey).find("2.5"), std::string::npos);
}

TEST(RemoteConfigManager, ACorruptStoredConfigIsLoggedAndReplaced) {
  engine::Runtime rt;
  // The broken text has to be in place before Config() is called, since that read is what parses
  // it. The result is the default 0 and one error line, not a failure.
  rt.prefs().SetString(OSNet::RemoteConfigManager::kKey, "{not json");
  engine::CaptureSink log;
  EXPECT_FLOAT_EQ(OSNet::RemoteConfigManager::Config().coinUpdateLevelBase, 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "RemoteConfigManager"), 1);
}

TEST_F(DataFixture, AccountValuesLoadFromTheStoreOnce) {
  // Both values are stored before Instance() is used, because the account reads the store once and
  // would miss a later write.
  rt.prefs().SetInt(OSNet::AccountManager::kCodeKey, 1234);
  rt.prefs().SetString(OSNet::AccountManager::kDeviceIdKey, "stored");
  OSNet::AccountManager& a = OSNet::AccountManager::Instance();
  EXPECT_EQ(a.Code(), 1234);
  EXPECT_EQ(a.DeviceId(), "stored");
  // A value with nothing stored stays absent, which callers can tell from an empty text.
  EXPECT_FALSE(a.Country().has_value());
  a.SetCode(77);
  // SetCode writes through to the preferences at once, so 77 replaces the stored 1234 with no
  // separate save.
  EXPECT_EQ(rt.prefs().GetInt(OSNet::AccountManager::kCodeKey), 77);
}

}  // namespace
