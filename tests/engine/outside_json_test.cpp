#include "engine/json/outside_json.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::json {
namespace {

// Brackets inside strings (escaped quotes included) are text, not nesting.
TEST(OutsideJson, DepthCountsOnlyStructure) {
  struct Case {
    std::string text;
    std::size_t depth;
  };
  const Case cases[] = {
      {"1", 0},     {R"({"a":[1,{"b":[]}]})", 4}, {R"(["[[[[", "\"[[[", "\\"])", 1}, {R"({"k\"{":"}}}"})", 1},
      {"]]][[", 2},  // not JSON: an upper bound is enough
  };
  for (const Case& c : cases) EXPECT_EQ(NestingDepth(c.text), c.depth) << c.text;
}

TEST(OutsideJson, ParsesUpToTheLimitAndRefusesDeeper) {
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  std::string error;
  EXPECT_FALSE(ParseOutside(nested(kMaxDepth), &error).is_discarded()) << error;
  EXPECT_TRUE(ParseOutside(nested(kMaxDepth + 1), &error).is_discarded());
  EXPECT_EQ(error, "nested 65 levels deep, over the limit of 64");
  EXPECT_TRUE(ParseOutsideOrdered("{", &error).is_discarded());
  EXPECT_EQ(error, "not JSON");
}

TEST(OutsideJson, DumpReplacesBadBytesAndAbbreviateKeepsCharactersWhole) {
  EXPECT_EQ(Dump(nlohmann::json("a\xff"
                                "b")),
            "\"a\xEF\xBF\xBD"
            "b\"");
  EXPECT_EQ(Abbreviate("short", 10), "short");
  // "\xC3\xA9" is one character; a cut at 2 would split it.
  EXPECT_EQ(Abbreviate("a\xC3\xA9xyz", 2), "a... (6 bytes)");
}

}  // namespace
}  // namespace engine::json
