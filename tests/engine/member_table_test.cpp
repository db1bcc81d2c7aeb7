/*
 * Checks that a struct's table of member names and pointers is enough to write it as JSON and to
 * fill it by name. The sample structs supply their tables through a static Members(). Writing goes
 * through WriteValue to an ordered value whose key order is compared; reading goes through
 * ReadStrict, which parses text, hands ReadMembers two hooks and gathers what they saw. The strict
 * conversion behind the field hook is also checked directly.
 */
#include "engine/json/member_table.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::json {
namespace {

struct Inner {
  bool on = false;
  static constexpr auto Members() { return std::make_tuple(MemberOf("on", &Inner::on)); }
};

// Declared out of alphabetical order, so a sorted writer would show.
struct Sample {
  int zulu = 1;
  std::optional<std::string> alpha;
  double mike = 0.5;
  Inner inner;
  std::vector<int> list{1, 2};
  // Given as b, a but written as a, b: std::map sorts its own keys, whatever the table order.
  std::map<std::string, std::string> tags{{"b", "2"}, {"a", "1"}};

  static constexpr auto Members() {
    return std::make_tuple(MemberOf("zulu", &Sample::zulu), MemberOf("alpha", &Sample::alpha),
                           MemberOf("mike", &Sample::mike), MemberOf("inner", &Sample::inner),
                           MemberOf("list", &Sample::list), MemberOf("tags", &Sample::tags));
  }
};

struct Derived : Sample {
  std::string extra;
  static constexpr auto Members() {
    // Own entry first, then the six inherited ones, so "extra" leads the output and the size is 7.
    return std::tuple_cat(std::make_tuple(MemberOf("extra", &Derived::extra)), Sample::Members());
  }
};

TEST(MemberTable, WritesMembersInTableOrderWithAbsentOptionalsAsNull) {
  Sample s;
  EXPECT_EQ(WriteValue(s).dump(),
            R"({"zulu":1,"alpha":null,"mike":0.5,"inner":{"on":false},"list":[1,2],"tags":{"a":"1","b":"2"}})");
  s.alpha = "x";
  EXPECT_EQ(WriteValue(s)["alpha"], "x");

  Derived d;
  d.extra = "e";
  const Ordered out = WriteValue(d);
  EXPECT_EQ(out.begin().key(), "extra");
  EXPECT_EQ(out.size(), 7u);
}

// Reads `text` into a Sample with the strict conversion, recording what the
// hooks saw.
struct StrictRead {
  bool ok;
  Sample sample;
  std::vector<std::string> unknown;
  std::string wrongKind;
};

StrictRead ReadStrict(const char* text, NameMatch match) {
  // Value-initialised, so a field no key reaches keeps its default, such as zulu 1 and mike 0.5.
  StrictRead r{};
  r.ok = ReadMembers(
      nlohmann::json::parse(text), r.sample, match,
      [&](auto& field, const std::string& key, const nlohmann::json& value) {
        using Field = std::decay_t<decltype(field)>;
        // Only int and double fields are converted; for other types the hook reports success and
        // leaves the field untouched.
        if constexpr (std::is_same_v<Field, int> || std::is_same_v<Field, double>) {
          if (ReadExactKind(value, field)) return true;
          r.wrongKind = key;
          // Returning false ends the walk, so the failing key is the last one seen.
          return false;
        } else {
          return true;
        }
      },
      [&](const std::string& key) { r.unknown.push_back(key); });
  return r;
}

TEST(MemberTable, ReadsByNameReportingUnknownKeysAndStoppingAtTheWrongKind) {
  struct Case {
    const char* text;
    NameMatch match;
    bool ok;
    int zulu;
    double mike;
    std::vector<std::string> unknown;
    std::string wrongKind;
  };
  // Unread fields are expected at their defaults. In the last row zulu is 1 either way, so ok and
  // wrongKind carry the check.
  const Case cases[] = {
      {R"({"zulu": 7, "mike": 2})", NameMatch::kExact, true, 7, 2.0, {}, ""},
      {R"({"Zulu": 7, "other": 1})", NameMatch::kExact, true, 1, 0.5, {"Zulu", "other"}, ""},
      {R"({"ZULU": 7, "MiKe": 3.5})", NameMatch::kIgnoreCase, true, 7, 3.5, {}, ""},
      // Keys are walked in the object's order: "a" before the failing "mike",
      // "zulu" after it is never reached.
      {R"({"a": 0, "mike": "3", "zulu": 9})", NameMatch::kExact, false, 1, 0.5, {"a"}, "mike"},
      {R"({"zulu": true})", NameMatch::kExact, false, 1, 0.5, {}, "zulu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const StrictRead r = ReadStrict(c.text, c.match);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.sample.zulu, c.zulu);
    EXPECT_EQ(r.sample.mike, c.mike);
    EXPECT_EQ(r.unknown, c.unknown);
    EXPECT_EQ(r.wrongKind, c.wrongKind);
  }
  // Valid JSON that is not an object fails as a whole.
  EXPECT_FALSE(ReadStrict("[1]", NameMatch::kExact).ok);
}

TEST(MemberTable, StrictConversionTakesOnlyTheMatchingJsonKind) {
  // The text and number start at non-empty, non-zero values so that a refused read that still
  // wrote would show.
  std::string text = "keep";
  bool flag = false;
  double number = 1.0;
  EXPECT_FALSE(ReadExactKind(nlohmann::json(5), text));
  EXPECT_FALSE(ReadExactKind(nlohmann::json("true"), flag));
  EXPECT_FALSE(ReadExactKind(nlohmann::json("2"), number));
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(number, 1.0);
  EXPECT_TRUE(ReadExactKind(nlohmann::json("x"), text));
  EXPECT_TRUE(ReadExactKind(nlohmann::json(true), flag));
  // An integer counts as a number here, so 2 becomes 2.0, while the string "2" is refused above.
  EXPECT_TRUE(ReadExactKind(nlohmann::json(2), number));
  EXPECT_EQ(text, "x");
  EXPECT_TRUE(flag);
  EXPECT_EQ(number, 2.0);
}

}  // namespace
}  // namespace engine::json
