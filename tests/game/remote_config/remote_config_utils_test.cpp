/*
 * Casts JSON texts to records, lists and maps, and checks how far each conversion bends before it
 * gives up. CastToClass has two levels of failure: a root of the wrong kind gives no value,
 * whereas a member that cannot be converted keeps its default and the rest of the record is still
 * filled. Records describe themselves through Members(), and nested records go through the same
 * lenient cast, while records inside lists are read strictly. The last tests cover the text
 * splitting helpers and a flag kept in the runtime's preferences.
 */
#include "remote_config/remote_config_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/config/inter_ad_configs.h"
#include "game/config/level_enemy_data.h"
#include "game/config/reward_video_currency_data.h"
#include "remote_config/versioning_remote_data.h"

namespace {

// A record holding every member shape: a nested record, a list, a map, text.
struct Outer {
  InterAdConfigs ads;
  std::vector<LevelEnemyData> levels;
  OrderedMap<int, RewardVideoCurrencyData> videos;
  std::string name = "none";

  // Pairs each JSON name with the member it fills. Matching is by exact name, so these strings are
  // part of the text format.
  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("ads", &Outer::ads), MemberOf("levels", &Outer::levels),
                           MemberOf("videos", &Outer::videos), MemberOf("name", &Outer::name));
  }
};

// Gives one comparable text per record, with Enable as 1 or 0; an untouched record reads 1/70/30.
std::string Describe(const InterAdConfigs& a) { return engine::Str(a.Enable, "/", a.DelayFirst, "/", a.DelayBetween); }

// Each member is converted by itself. In the rounding row 2.5 becomes 2 and 3.5 becomes 4, both to
// the even neighbour. In the range row 3000000000 is above the largest 32-bit int and -2147483649
// is one below the smallest, so both members keep 70 and 30.
TEST(RemoteConfigUtils, CastToClassReadsMembersThenConvertsThemLeniently) {
  struct Case {
    const char* json;
    const char* expected;  // Enable/DelayFirst/DelayBetween
  };
  const Case cases[] = {
      {R"({"DelayFirst": 40})", "1/40/30"},  // absent members keep their defaults
      {R"({"Enable": false, "DelayFirst": -5, "DelayBetween": 12})", "0/-5/12"},
      {R"({"DelayFirst": "45", "DelayBetween": " 7 "})", "1/45/7"},  // strings holding whole numbers
      {R"({"DelayFirst": 2.5, "DelayBetween": 3.5})", "1/2/4"},      // halves round to even
      {R"({"DelayFirst": -2.5, "DelayBetween": 0.49})", "1/-2/0"},
      {R"({"DelayFirst": 3000000000, "DelayBetween": -2147483649.0})", "1/70/30"},  // out of range
      {R"({"DelayFirst": "4.5", "DelayBetween": true})", "1/70/30"},
      {R"({"Enable": "FALSE"})", "0/70/30"},
      {R"({"Enable": 0})", "0/70/30"},
      {R"({"Enable": "no"})", "1/70/30"},  // only True/False words
      {R"({"Enable": null, "DelayFirst": null})", "1/70/30"},
      {R"({"enable": false, "delayFirst": 1})", "1/70/30"},  // names match exactly
  };
  for (const Case& c : cases) {
    const auto ads = RemoteConfigUtils::CastToClass<InterAdConfigs>(c.json);
    ASSERT_TRUE(ads) << c.json;
    EXPECT_EQ(Describe(*ads), c.expected) << c.json;
  }

  // Valid JSON is not enough: a root that is an array, a number or a string gives no value, not a
  // record of defaults.
  for (const char* bad : {"", "{", "[1]", "40", "\"text\""}) {
    EXPECT_FALSE(RemoteConfigUtils::CastToClass<InterAdConfigs>(bad)) << bad;
  }
}

// A text member takes a value of another kind in its text form: booleans become "True" with a
// capital, an array becomes its JSON text. Null counts as absent, so the default 0.2.1 stays.
TEST(RemoteConfigUtils, TextMembersTakeTheValuesTextForm) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"LastVersion": "1.2.0"})", "1.2.0"}, {R"({"LastVersion": 2})", "2"},
      {R"({"LastVersion": 2.5})", "2.5"},       {R"({"LastVersion": true})", "True"},
      {R"({"LastVersion": [1]})", "[1]"},       {R"({"LastVersion": null})", "0.2.1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemoteConfigUtils::CastToClass<VersioningRemoteData>(c.json)->LastVersion, c.expected) << c.json;
  }
}

TEST(RemoteConfigUtils, NestedRecordsAreCastAgainWhileListsKeepTheReadersValues) {
  const auto outer = RemoteConfigUtils::CastToClass<Outer>(R"({
    "ads": {"DelayFirst": "41", "Enable": "false"},
    "levels": [{"lv": 1, "health": "5", "dame": 2}, 7, {"lv": 2}],
    "videos": {"3": {"stt": 3, "valueCurrency": 30}, "x": {}, "1": {"stt": 1}},
    "name": 12})");
  ASSERT_TRUE(outer);
  // The nested record is cast leniently, so the strings "41" and "false" convert here, although
  // "5" in a list entry below does not.
  EXPECT_EQ(Describe(outer->ads), "0/41/30");
  ASSERT_EQ(outer->levels.size(), 2u);       // the element that is no object is skipped
  EXPECT_EQ(outer->levels[0].health, 0.0f);  // a list's records are only read: "5" is no number
  EXPECT_EQ(outer->levels[0].dame, 2.0f);
  ASSERT_EQ(outer->videos.Count(), 2u);  // "x" is no integer key
  // The map keeps the order of the text: key 3 was written before key 1 and stays first.
  EXPECT_EQ(outer->videos.At(0).first, 3);
  EXPECT_EQ(outer->name, "12");

  // A nested record may also arrive as a JSON text inside a string.
  const auto quoted = RemoteConfigUtils::CastToClass<Outer>(R"({"ads": "{\"DelayBetween\": 9}", "name": ""})");
  ASSERT_TRUE(quoted);
  EXPECT_EQ(Describe(quoted->ads), "1/70/9");
  EXPECT_EQ(quoted->name, "");
  // A string that holds no JSON leaves the nested record at its defaults; the outer cast still
  // succeeds.
  EXPECT_EQ(Describe(RemoteConfigUtils::CastToClass<Outer>(R"({"ads": "not json"})")->ads), "1/70/30");
}

TEST(RemoteConfigUtils, ListsParseFromArrays) {
  // Checked while compiling: a vector of records is a list, but std::string is not, although it is
  // a container too.
  static_assert(RemoteConfigUtils::IsGenericList<std::vector<LevelEnemyData>>());
  static_assert(!RemoteConfigUtils::IsGenericList<InterAdConfigs>());
  static_assert(!RemoteConfigUtils::IsGenericList<std::string>());

  const auto list = RemoteConfigUtils::ParseToList<std::vector<RewardVideoCurrencyData>>(
      R"([{"stt": 1, "valueCurrency": 10}, "junk", {"stt": 2}])");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].stt, 2);
  EXPECT_FALSE(RemoteConfigUtils::ParseToList<std::vector<RewardVideoCurrencyData>>(R"({"stt": 1})"));
  // For a list type the cast expects an array as its root, the opposite of a record. The empty
  // object counts as an entry, with its members at their defaults.
  EXPECT_EQ(RemoteConfigUtils::CastToClass<std::vector<RewardVideoCurrencyData>>("[{}]")->size(), 1u);
  EXPECT_EQ(RemoteConfigUtils::GetObject<InterAdConfigs>().DelayFirst, 70);
}

TEST(RemoteConfigUtils, TextHelpers) {
  const std::vector<float> def = {-1.0f};
  EXPECT_EQ(RemoteConfigUtils::GetFloatArray("1.5;2; -3", ';', def), (std::vector<float>{1.5f, 2.0f, -3.0f}));
  // One piece that is no number discards the whole array: the caller gets its default, not the 1
  // that was read first. A trailing separator has the same effect.
  EXPECT_EQ(RemoteConfigUtils::GetFloatArray("1|x", '|', def), def);
  EXPECT_EQ(RemoteConfigUtils::GetFloatArray("1;", ';', def), def);
  EXPECT_EQ(RemoteConfigUtils::GetFloatArray("", ';', def), def);

  // Returns the member values in the order of the text, so b comes before a. The names are
  // dropped, and a nested object is written as compact JSON.
  EXPECT_EQ(RemoteConfigUtils::GetStringArray(R"({"b": "x", "a": 2, "c": false, "d": {"e": 1}})"),
            (std::vector<std::string>{"x", "2", "False", R"({"e":1})"}));
  EXPECT_TRUE(RemoteConfigUtils::GetStringArray("[1, 2]").empty());
}

TEST(RemoteConfigUtils, IsSetDefaultRemoteValuesIsStoredAsOneOrZero) {
  engine::Runtime rt;
  EXPECT_FALSE(RemoteConfigUtils::isSetDefaultRemoteValues());
  RemoteConfigUtils::SetIsSetDefaultRemoteValues(true);
  // The fallback of -1 tells a stored value from a missing one, which matters most for the 0 at
  // the end.
  EXPECT_EQ(rt.prefs().GetInt("isSetDefaultRemoteValues", -1), 1);
  EXPECT_TRUE(RemoteConfigUtils::isSetDefaultRemoteValues());
  // Just 1 reads as true; another non-zero number such as 2 does not.
  rt.prefs().SetInt("isSetDefaultRemoteValues", 2);
  EXPECT_FALSE(RemoteConfigUtils::isSetDefaultRemoteValues());
  RemoteConfigUtils::SetIsSetDefaultRemoteValues(false);
  EXPECT_EQ(rt.prefs().GetInt("isSetDefaultRemoteValues", -1), 0);
}

}  // namespace
