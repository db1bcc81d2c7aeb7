/*
 * Runs whole load cycles of the remote configuration against a fake service and checks which
 * values end up in its fields. InitRemoteConfig(true) starts a fetch; when that ends, its status
 * decides whether remote values are laid over the built-in ones, then the table texts are decoded
 * and onLoaded is raised. InitRemoteConfig(false) skips the fetch and does the rest within the
 * call. In the harness, served is what a fetch can bring, active is what is already activated, and
 * loadedRaised counts onLoaded. Later tests cover the text export, the field table and a
 * configuration destroyed in mid-fetch.
 */
#include "game/config/remote_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "support/remote_config_fixture.h"

namespace {

using engine::CaptureSink;
using engine::LogLevel;
using game_testing::kBuiltInPassword;
using game_testing::RemoteConfigHarness;
using platform::LastFetchStatus;

// A load cycle from start to end: built-ins until the fetch ends, then the
// server's values, the decoded tables and one onLoaded.
TEST(RemoteConfig, ALoadCycleOverlaysTheServersValuesAndRaisesOnLoadedOnce) {
  RemoteConfigHarness h;
  h.service.served = {{"Minor", "12"}, {"SpeedMoveCharacter", "64.5"}, {"Unrelated", "x"}};

  h.config.InitRemoteConfig(true);
  EXPECT_EQ(h.service.fetchRequests, 1);
  EXPECT_EQ(h.service.lastCacheExpiry, 0.0);  // always ask the server
  EXPECT_FALSE(h.config.IsLoaded());
  EXPECT_EQ(h.config.Minor, 10);  // readers see the built-ins until the end

  // A single frame is enough for the fake's fetch to end, and everything below happens in it:
  // overlay, decoding and the event.
  h.rt.Tick(0.02);
  EXPECT_TRUE(h.config.IsLoaded());
  EXPECT_EQ(h.loadedRaised, 1);
  EXPECT_EQ(h.config.Minor, 12);
  EXPECT_EQ(h.config.SpeedMoveCharacter, 64.5f);
  // Keys the server did not send keep their built-in values, and the tables below come from the
  // built-in texts for the same reason. The unknown key "Unrelated" has no effect on them.
  EXPECT_EQ(h.config.SpeedMoveTarget, 75.0f);
  EXPECT_EQ(h.config.rewardUnlockData.currencyBonusWinGame, 50);
  ASSERT_EQ(h.config.rewardVideoCurrencyData.Count(), 2u);
  EXPECT_EQ(h.config.rewardVideoCurrencyData.At(1).second.valueCurrency, 200);
  ASSERT_EQ(h.config.levelEnemyDatas.size(), 2u);
  EXPECT_EQ(h.config.levelEnemyDatas[1].minTimeThrow, 2.5f);
  EXPECT_EQ(&RemoteConfig::Instance(), &h.config);
}

// Each row serves one key and reads the field back as text. A value that does not fit the field's
// kind leaves the field as it was, so the expected text of such a row is the built-in value: 10
// for Minor, 50 for SpeedMoveCharacter, 1/70/30 for the ads record.
TEST(RemoteConfig, EachKeyConvertsByItsKindOrKeepsItsValue) {
  struct Case {
    const char* key;
    const char* remote;
    std::function<std::string(const RemoteConfig&)> read;
    std::string expected;
  };
  const auto minor = [](const RemoteConfig& c) { return std::to_string(c.Minor); };
  const auto option = [](const RemoteConfig& c) { return std::to_string(c.OptionMove); };
  // std::to_string writes a float with six decimals, hence "2.500000" in the rows below.
  const auto spawn = [](const RemoteConfig& c) { return std::to_string(c.TimeSpawnBomb); };
  const auto speed = [](const RemoteConfig& c) { return std::to_string(c.SpeedMoveCharacter); };
  const auto password = [](const RemoteConfig& c) { return c.AdminPassword; };
  // Shows the record as Enable/DelayFirst/DelayBetween, with true as 1. A JSON text that names one
  // member changes that one alone: DelayFirst 40 turns 1/70/30 into 1/40/30.
  const auto ads = [](const RemoteConfig& c) {
    const InterAdConfigs& a = c.Inter_Ad_Configs;
    return engine::Str(a.Enable, "/", a.DelayFirst, "/", a.DelayBetween);
  };
  // ForceUpdate accepts the word "TRUE" and prints as 1; LastVersion is text, so the number 1.5
  // becomes "1.5".
  const auto versioning = [](const RemoteConfig& c) {
    return engine::Str(c.Versioning.ForceUpdate, "/", c.Versioning.LastVersion);
  };
  const Case cases[] = {
      {"AdminPassword", "", password, kBuiltInPassword},  // an empty text is no value
      {"AdminPassword", "from-server", password, "from-server"},
      {"OptionMove", "2.5", option, "0"},  // not a whole number: unchanged
      {"OptionMove", "1", option, "1"},
      {"TimeSpawnBomb", "2.5", spawn, "2.500000"},
      {"Minor", "4294967297", minor, "1"},  // 2^32 + 1 keeps its low 32 bits
      {"Minor", "-3", minor, "-3"},
      {"Minor", " +7 ", minor, "7"},
      {"Minor", "9223372036854775808", minor, "10"},  // past 64 bits: unchanged
      {"Minor", "", minor, "10"},                     // absent reads as empty
      {"Minor", "ten", minor, "10"},
      {"SpeedMoveCharacter", "1e2", speed, "100.000000"},
      {"SpeedMoveCharacter", "1,5", speed, "50.000000"},  // one number format everywhere
      {"SpeedMoveCharacter", "nan", speed, "50.000000"},
      {"Inter_Ad_Configs", R"({"DelayFirst":40})", ads, "1/40/30"},
      {"Inter_Ad_Configs", R"({"DelayFirst":)", ads, "1/70/30"},  // malformed: unchanged
      {"Inter_Ad_Configs", "[1, 2]", ads, "1/70/30"},
      {"Versioning", R"({"ForceUpdate":"TRUE","LastVersion":1.5})", versioning, "1/1.5"},
  };
  // A new harness for each row keeps one row's value out of the next. The event count shows that a
  // value that cannot be converted does not stop the cycle from ending.
  for (const Case& c : cases) {
    RemoteConfigHarness h;
    h.service.served = {{c.key, c.remote}};
    h.Load();
    EXPECT_EQ(c.read(h.config), c.expected) << c.key << " <- '" << c.remote << "'";
    EXPECT_EQ(h.loadedRaised, 1);
  }
}

// A failed fetch leaves the active set unread, so Minor is 10 and not 99. The cycle still decodes
// the tables and raises onLoaded, so listeners are not left waiting.
TEST(RemoteConfig, AFailedFetchAppliesNothingNotEvenEarlierActivatedValues) {
  RemoteConfigHarness h;
  h.service.active = {{"Minor", "99"}, {"TimeSpawnBomb", "9"}};  // activated by an earlier run
  h.service.nextStatus = LastFetchStatus::Failure;
  h.Load();
  EXPECT_EQ(h.config.Minor, 10);
  EXPECT_EQ(h.config.TimeSpawnBomb, 3.0f);
  EXPECT_EQ(h.config.levelEnemyDatas.size(), 2u);  // tables from the built-in texts
  EXPECT_EQ(h.loadedRaised, 1);
}

// Pending is treated neither as a failure nor as a success: the active set is read, giving 99, but
// the served 5 is not activated.
TEST(RemoteConfig, AFetchStillPendingAppliesTheActiveSetWithoutActivating) {
  RemoteConfigHarness h;
  h.service.active = {{"Minor", "99"}};
  h.service.served = {{"Minor", "5"}};
  h.service.holdFetches = true;
  h.config.InitRemoteConfig(true);
  h.rt.Tick(0.02);
  EXPECT_EQ(h.loadedRaised, 0);  // a fetch that never ends never ends the cycle
  EXPECT_EQ(h.config.Minor, 10);

  // No frame follows this call: the values are applied and the event raised while the fetch is
  // being ended.
  h.service.EndHeldFetches(LastFetchStatus::Pending);
  EXPECT_EQ(h.config.Minor, 99);
  // The active set still holds 99, which proves that the served value was not activated on the
  // way.
  EXPECT_EQ(h.service.active.at("Minor"), "99");
  EXPECT_EQ(h.loadedRaised, 1);
}

TEST(RemoteConfig, NotReadyKeepsTheBuiltInsAndEndsAtOnce) {
  RemoteConfigHarness h;
  h.service.active = {{"Minor", "99"}};
  h.config.InitRemoteConfig(false);
  EXPECT_EQ(h.service.fetchRequests, 0);
  EXPECT_EQ(h.loadedRaised, 1);  // within the call, no frame needed
  EXPECT_TRUE(h.config.IsLoaded());
  EXPECT_EQ(h.config.Minor, 10);
  EXPECT_EQ(h.config.rewardVideoCurrencyData.Count(), 2u);
  EXPECT_EQ(h.config.levelEnemyDatas.size(), 2u);
}

// EndLoad raises the event just when the loaded flag is not yet set. Reset clears the flag, and so
// does a new InitRemoteConfig, while LoadRemoteConfig does not. The expected counts follow from
// that: 1 after the first load and the repeated EndLoad, 2 after Reset and EndLoad, 3 after the
// second load, 5 after the last two calls.
TEST(RemoteConfig, OnLoadedIsRaisedOncePerCycle) {
  RemoteConfigHarness h;
  h.Load();
  h.config.EndLoad(true);  // the cycle already ended
  EXPECT_EQ(h.loadedRaised, 1);

  h.config.Reset();
  EXPECT_FALSE(h.config.IsLoaded());
  h.config.EndLoad(false);
  EXPECT_EQ(h.loadedRaised, 2);

  h.Load();
  EXPECT_EQ(h.loadedRaised, 3);
  h.config.LoadRemoteConfig(false);  // same cycle: loaded stays set
  EXPECT_EQ(h.loadedRaised, 3);

  // A handler that removes itself runs once; removed handlers stay silent.
  int once = 0;
  // Declared before the handler because the lambda captures it by reference: the id is known once
  // Add has returned, and the handler needs it later to remove itself.
  LoadedEvent::HandlerId self = 0;
  self = h.config.onLoaded.Add([&] {
    ++once;
    h.config.onLoaded.Remove(self);
  });
  // Both calls raise the event for the harness's own handler, but the first one removes the
  // self-removing handler, so once stays at 1. Removing an id that is already gone returns false.
  h.config.InitRemoteConfig(false);
  h.config.InitRemoteConfig(false);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(h.loadedRaised, 5);
  EXPECT_FALSE(h.config.onLoaded.Remove(self));
}

// The decoded tables are overwritten from their texts at the end of the load, so values served
// under the names of the decoded fields cannot survive it: the level table ends with the one entry
// of LvEnemyDesign, not the three served directly.
TEST(RemoteConfig, RemoteTableTextsReplaceTheBuiltInsAndDecodedKeysDoNotLast) {
  RemoteConfigHarness h;
  h.service.served = {
      {"LvEnemyDesign", R"({"lvEnemyDesign": [{"lv": 7, "health": 9}]})"},
      {"levelEnemyDatas", R"([{"lv": 1}, {"lv": 2}, {"lv": 3}])"},
      {"rewardUnlockData", R"({"currencyBonusWinGame": 999})"},
  };
  h.Load();
  ASSERT_EQ(h.config.levelEnemyDatas.size(), 1u);
  EXPECT_EQ(h.config.levelEnemyDatas[0].lv, 7);
  EXPECT_EQ(h.config.levelEnemyDatas[0].health, 9.0f);
  // No text was served for this table, so the built-in text decides: 50, not the 999 sent for the
  // decoded field.
  EXPECT_EQ(h.config.rewardUnlockData.currencyBonusWinGame, 50);  // rebuilt from its text
}

// Decoding replaces a table once its text has been read successfully. A text that fails leaves the
// table from the previous cycle in place, logs an error naming the key, and leaves the other two
// tables untouched.
TEST(RemoteConfig, AnUnreadableTableTextKeepsThePreviousTableWithOneError) {
  struct Case {
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"LvEnemyDesign", ""},
      {"LvEnemyDesign", R"({"lvEnemyDesign": [)"},
      {"RewardVideoCurrencyControll", "[]"},
      {"RewardVideoCurrencyControll", "not json"},
      {"RewardUnockControll", "{"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Str(c.key, " = '", c.text, "'"));
    RemoteConfigHarness h;
    h.config.InitRemoteConfig(false);  // the built-in tables
    // Copies taken after the first cycle, to compare with the fields after the second.
    const auto levels = h.config.levelEnemyDatas;
    const auto videos = h.config.rewardVideoCurrencyData;
    const auto unlock = h.config.rewardUnlockData;

    // The text is set on the field itself instead of being served, so it reaches the decoder
    // without passing through the key conversion. The load that follows fetches nothing and does
    // not restore the field.
    if (std::string(c.key) == "LvEnemyDesign") h.config.LvEnemyDesign = c.text;
    if (std::string(c.key) == "RewardVideoCurrencyControll") h.config.RewardVideoCurrencyControll = c.text;
    if (std::string(c.key) == "RewardUnockControll") h.config.RewardUnockControll = c.text;
    // Created after the first load, so the counts cover the second cycle alone.
    CaptureSink log;
    h.config.InitRemoteConfig(false);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.key), 1);
    EXPECT_EQ(h.config.levelEnemyDatas, levels);
    EXPECT_EQ(h.config.rewardVideoCurrencyData, videos);
    EXPECT_EQ(h.config.rewardUnlockData, unlock);
    // One event for each of the two cycles: an unreadable table does not hold back onLoaded.
    EXPECT_EQ(h.loadedRaised, 2);
  }
}

// With no earlier cycle there is no previous table to keep, so the fields stay as constructed. The
// event is raised all the same, so a listener must be ready for empty tables.
TEST(RemoteConfig, TablesStartEmptyWhenTheFirstTextsAreUnreadable) {
  CaptureSink log;
  engine::Runtime rt;
  // The fake is registered under the platform's service type, which is how the configuration finds
  // it without the harness.
  rt.AddSystemAs<platform::RemoteConfigService, game_testing::FakeRemoteConfigService>(rt);
  RemoteConfig& config = RemoteConfig::Instance();  // made on demand: no table texts
  int raised = 0;
  config.onLoaded.Add([&] { ++raised; });
  config.InitRemoteConfig(false);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(config.levelEnemyDatas.empty());
  EXPECT_TRUE(config.rewardVideoCurrencyData.Empty());
  EXPECT_EQ(config.rewardUnlockData, RewardUnlockData{});
  // One error for each of the three table texts.
  EXPECT_EQ(log.Count(LogLevel::Error, "RemoteConfig: "), 3);
}

// Pins the exact export, including the order of the fields. Records such as Inter_Ad_Configs and
// the decoded tables are left out, numbers are written in short form (75, not 75.000000), and the
// password appears as three asterisks.
TEST(RemoteConfig, ExportListsPlainFieldsAndMasksThePassword) {
  RemoteConfigHarness h;
  // These two lengths sit on either side of the limit: 300 characters are written whole, 301 are
  // cut to the first 300 and followed by three dots.
  h.config.RewardUnockControll = std::string(300, 'a');
  h.config.RewardVideoCurrencyControll = std::string(301, 'b');
  h.config.LvEnemyDesign = "";
  const std::string expected =
      "Minor: <color='#FF0000'>10</color>\n"
      "RewardUnockControll: <color='#FF0000'>" +
      std::string(300, 'a') +
      "</color>\n"
      "RewardVideoCurrencyControll: <color='#FF0000'>" +
      std::string(300, 'b') +
      "...</color>\n"
      "OptionMove: <color='#FF0000'>0</color>\n"
      "SpeedMoveCharacter: <color='#FF0000'>50</color>\n"
      "SpeedMoveTarget: <color='#FF0000'>75</color>\n"
      "LvEnemyDesign: <color='#FF0000'></color>\n"
      "TimeSpawnBomb: <color='#FF0000'>3</color>\n"
      "AdminPassword: <color='#FF0000'>***</color>\n"
      "ForceUpdate: <color='#FF0000'>0</color>\n";
  EXPECT_EQ(h.config.ExportToString(), expected);
}

TEST(RemoteConfig, ThePasswordIsNeverLogged) {
  // The sink comes before the harness so that it also hears what is logged while the configuration
  // is being set up.
  CaptureSink log;
  RemoteConfigHarness h;
  // The broken table text makes the load log an error, so the checks below run on a log that has
  // something in it.
  h.service.served = {{"AdminPassword", "server-secret"}, {"LvEnemyDesign", "{"}};
  h.Load();
  EXPECT_EQ(h.config.AdminPassword, "server-secret");
  h.config.ExportToString();
  EXPECT_FALSE(log.Contains("server-secret"));
  EXPECT_FALSE(log.Contains(kBuiltInPassword));
}

// A configuration with the field kinds the game's own table does not use.
class ExtendedConfig : public RemoteConfig {
 public:
  engine::Color tint = engine::Color::White();
  bool enableRemoteSync = false;

  // Puts two more fields in front of the game's own table. Bind ties a key to the member itself,
  // so a converted value lands in this object. The colour is listed first on purpose: GetAllField
  // has to move enableRemoteSync ahead of it.
  std::vector<ConfigField> FieldTable() override {
    std::vector<ConfigField> fields = {ConfigField::Bind("tint", tint),
                                       ConfigField::Bind("enableRemoteSync", enableRemoteSync)};
    std::vector<ConfigField> rest = RemoteConfig::FieldTable();
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
  }
};

// Short colours double each digit, so #abcd is AA BB CC DD with the last pair as alpha, and
// #00ff0080 has alpha 0x80, which is 128. Five digits or a non-hex digit is no colour. The two
// keys convert independently, and one that fails keeps its default.
TEST(RemoteConfig, ColoursAndBooleansConvertByTheirRules) {
  struct Case {
    const char* tint;
    const char* sync;
    engine::Color expectedTint;
    bool expectedSync;
  };
  // The default of tint, so a row that expects white expects the field unchanged.
  const engine::Color white = engine::Color::White();
  const Case cases[] = {
      {"#F00", "true", engine::Color::Bytes(255, 0, 0), true},
      {"#00ff0080", "YES", engine::Color::Bytes(0, 255, 0, 128), true},
      {"#abcd", "1", engine::Color::Bytes(0xAA, 0xBB, 0xCC, 0xDD), true},
      {"#102030", "on", engine::Color::Bytes(0x10, 0x20, 0x30), true},
      {"Navy", "false", engine::Color::Bytes(0, 0, 128), false},
      {"#GG0000", "maybe", white, false},  // neither converts: both unchanged
      {"#12345", "", white, false},
      {"", "2", white, false},
  };
  for (const Case& c : cases) {
    RemoteConfigHarness<ExtendedConfig> h;
    h.service.served = {{"tint", c.tint}, {"enableRemoteSync", c.sync}};
    h.Load();
    EXPECT_EQ(h.config.tint, c.expectedTint) << c.tint;
    EXPECT_EQ(h.config.enableRemoteSync, c.expectedSync) << c.sync;
  }
}

// The field table starts with tint, yet the list starts with enableRemoteSync; the rest keep their
// order. The 17 keys are the game's 15 plus the two added ones, so Inter_Ad_Configs moves from
// index 0 to index 2.
TEST(RemoteConfig, GetAllFieldPutsEnableRemoteSyncFirst) {
  RemoteConfigHarness<ExtendedConfig> h;
  std::vector<std::string> keys;
  for (const ConfigField& f : h.config.GetAllField()) keys.push_back(f.key());
  ASSERT_EQ(keys.size(), 17u);
  EXPECT_EQ(keys[0], "enableRemoteSync");
  EXPECT_EQ(keys[1], "tint");
  EXPECT_EQ(keys[2], "Inter_Ad_Configs");
  EXPECT_EQ(keys.back(), "ForceUpdate");

  RemoteConfigHarness plain;
  const std::vector<ConfigField> fields = plain.config.GetAllField();
  ASSERT_EQ(fields.size(), 15u);
  EXPECT_EQ(fields[0].key(), "Inter_Ad_Configs");
  EXPECT_EQ(fields[0].kind(), FieldKind::Structured);
  EXPECT_EQ(fields[12].key(), "Versioning");
}

// The held fetch outlives the configuration that asked for it. Ending it must find the
// configuration gone and neither write to it nor raise the event. After the destruction the test
// reads the harness's counter, never h.config.
TEST(RemoteConfig, AConfigurationGoneBeforeTheFetchEndsIsLeftAlone) {
  RemoteConfigHarness h;
  h.service.holdFetches = true;
  h.config.InitRemoteConfig(true);
  h.rt.Destroy(h.config.sceneObject());
  h.rt.Tick(0.02);
  h.service.EndHeldFetches(LastFetchStatus::Success);
  EXPECT_EQ(h.loadedRaised, 0);
}

}  // namespace
