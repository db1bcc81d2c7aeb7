// Captions in several languages: locale names as the environment gives them,
// string tables read as outside input, the fallback to English text by text,
// digit grouping, texts that follow a change of language, and captions set to
// fit their boxes.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/text/locale_name.h"
#include "engine/text/localization.h"
#include "engine/text/string_table.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"

namespace {

using engine::LocaleName;
using engine::LogLevel;
using engine::StringTable;

std::string TableJson(const std::string& language, const std::string& group, const std::string& texts,
                      const std::string& extra = "") {
  return R"({"language": ")" + language + R"(", "name": "N", "englishName": "E", "digitGroup": ")" + group + "\"" +
         extra + R"(, "texts": {)" + texts + "}}";
}

StringTable Table(const std::string& language, const std::string& group, const std::string& texts,
                  const std::string& extra = "") {
  StringTable table;
  EXPECT_TRUE(StringTable::Decode(TableJson(language, group, texts, extra), language, table));
  return table;
}

// The common path: English and German, a caption with a value, a switch.
TEST(Localization, CaptionsInTheLanguageInUseWithTheirValues) {
  engine::Localization texts;
  texts.Add(Table("en", ",", R"("level": "Level {0}", "play": "PLAY")"));
  texts.Add(Table("de", ".", R"("level": "Level {0}", "play": "SPIELEN")"));
  std::string line;
  texts.Format("level", {1500}, line);
  EXPECT_EQ(line, "Level 1,500");
  ASSERT_TRUE(texts.Use("de"));
  EXPECT_EQ(texts.Text("play"), "SPIELEN");
  texts.Format("level", {1500}, line);
  EXPECT_EQ(line, "Level 1.500");
  EXPECT_FALSE(texts.Use("nl"));
  EXPECT_EQ(texts.current().language(), "de");
}

TEST(Localization, LocaleNamesAsTheEnvironmentWritesThem) {
  struct Case {
    const char* text;
    LocaleName::Kind kind;
    const char* language;
    const char* region;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", LocaleName::Kind::Language, "de", "DE"},
      {"pt_BR", LocaleName::Kind::Language, "pt", "BR"},
      {"pt-BR", LocaleName::Kind::Language, "pt", "BR"},
      {"VI", LocaleName::Kind::Language, "vi", ""},
      {"es_419.utf8", LocaleName::Kind::Language, "es", "419"},
      {"fr_FR@euro", LocaleName::Kind::Language, "fr", "FR"},
      {"", LocaleName::Kind::Neutral, "", ""},
      {"C", LocaleName::Kind::Neutral, "", ""},
      {"C.UTF-8", LocaleName::Kind::Neutral, "", ""},
      {"POSIX", LocaleName::Kind::Neutral, "", ""},
      {"12", LocaleName::Kind::Malformed, "", ""},
      {"d", LocaleName::Kind::Malformed, "", ""},
      {"de_", LocaleName::Kind::Malformed, "", ""},
      {"de_DEU", LocaleName::Kind::Malformed, "", ""},
      {"deutsch", LocaleName::Kind::Malformed, "", ""},
      {"d\xc3\xa9_FR", LocaleName::Kind::Malformed, "", ""},
  };
  for (const Case& c : cases) {
    const LocaleName name = engine::ParseLocaleName(c.text);
    EXPECT_EQ(name.kind, c.kind) << c.text;
    EXPECT_EQ(name.language, c.language) << c.text;
    EXPECT_EQ(name.region, c.region) << c.text;
  }
  EXPECT_EQ(engine::ParseLocaleName("de_DE." + std::string(100, 'x')).kind, LocaleName::Kind::Malformed);
}

// A whole table is refused only when it cannot be read as one; what is wrong
// inside it is left out, entry by entry, and said once each.
TEST(Localization, BadTablesAreRefusedAndBadEntriesLeftOut) {
  const std::string valid = TableJson("de", ".", R"("a": "A")");
  const struct {
    std::string json;
    const char* why;
  } refused[] = {
      {"{\"language\": ", "not JSON"},
      {"[1, 2]", "not a JSON object"},
      {TableJson("german", ".", ""), "no valid 'language' tag"},
      {R"({"language": "de", "name": "N", "englishName": "E", "digitGroup": "."})", "no 'texts' object"},
      {R"({"language": 7, "name": "N", "englishName": "E", "digitGroup": ".", "texts": {}})", "of the wrong kind"},
      {TableJson("de", ".", "", R"(, "minimumGroupingDigits": 9)"), "outside 1 to 4"},
      {valid + std::string(StringTable::kMaxFileBytes, ' '), "more than"},
  };
  for (const auto& c : refused) {
    engine::CaptureSink log;
    StringTable table;
    EXPECT_FALSE(StringTable::Decode(c.json, "de.json", table)) << c.why;
    EXPECT_EQ(log.Count(LogLevel::Warning, "strings de.json: refused"), 1) << c.why;
    EXPECT_TRUE(log.Contains(c.why)) << c.why;
  }

  engine::CaptureSink log;
  StringTable table;
  const std::string huge(10 * 1024, 'x');
  ASSERT_TRUE(StringTable::Decode(TableJson("de", ".",
                                            R"("ok": "Gut", "Bad Id": "x", "number": 7, "huge": ")" + huge +
                                                R"(", "bell": "a\u0007b", "two.lines": "eins\nzwei", "broken": "M)"
                                                "\xfc"
                                                "nzen\""),
                                  "de.json", table));
  EXPECT_EQ(table.texts().size(), 3u);
  EXPECT_EQ(*table.Find("two.lines"), "eins\nzwei");
  EXPECT_EQ(*table.Find("broken"), "Mnzen");  // the stray byte dropped, the rest kept
  EXPECT_EQ(log.Count("bytes that are not UTF-8 dropped"), 1);
  for (const char* id : {"'Bad Id' left out", "'number' left out", "'huge' left out", "'bell' left out"}) {
    EXPECT_EQ(log.Count(LogLevel::Warning, id), 1) << id;
  }
}

// English is the fallback text by text: an id a table lacks is said once and
// shown in English, an id English lacks is left out, and so is a text whose
// values differ from the English one's.
TEST(Localization, EachGapFallsBackToEnglishWithOneWarning) {
  engine::Localization texts;
  texts.Add(Table("en", ",", R"("play": "PLAY", "level": "Level {0}", "coins": "{0} coins")"));
  engine::CaptureSink log;
  texts.Add(Table("fr", " ", R"("play": "JOUER", "level": "Niveau", "extra": "En plus", "coins": "{0} pièces")"));
  ASSERT_TRUE(texts.Use("fr"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "'extra' is not an id of en"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'level' does not hold the values"), 1);
  EXPECT_EQ(log.Lines().size(), 2u);
  std::string line;
  texts.Format("level", {12}, line);
  EXPECT_EQ(line, "Level 12");
  texts.Format("coins", {1200}, line);
  EXPECT_EQ(line, "1 200 pièces");

  log.Clear();
  texts.Add(Table("de", ".", R"("play": "SPIELEN")"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "strings de: no text for 'level'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "strings de: no text for 'coins'"), 1);
  log.Clear();
  EXPECT_EQ(texts.Text("nowhere"), "nowhere");
  EXPECT_EQ(texts.Text("nowhere"), "nowhere");
  EXPECT_EQ(log.Count(LogLevel::Warning, "no text has the id 'nowhere'"), 1);
}

TEST(Localization, NumbersInTheLanguagesDigitGroups) {
  engine::Localization texts;
  texts.Add(Table("en", ",", ""));
  texts.Add(Table("fr", "\u202f", ""));
  texts.Add(Table("es", ".", "", R"(, "minimumGroupingDigits": 2)"));
  texts.Add(Table("xx", "", ""));
  const struct {
    const char* language;
    long long value;
    const char* written;
  } cases[] = {
      {"en", 0, "0"},
      {"en", 999, "999"},
      {"en", 1000, "1,000"},
      {"en", -1234567, "-1,234,567"},
      {"en", LLONG_MIN, "-9,223,372,036,854,775,808"},
      {"fr", 1000, "1\u202f000"},
      {"es", 1000, "1000"},
      {"es", 12345, "12.345"},
      {"xx", 1234567, "1234567"},
  };
  std::string out;
  for (const char* notANumber : {"", "1,2,", ",100", "12a", "+", "99999999999999999999"}) {
    EXPECT_EQ(texts.ReadNumber(notANumber), std::nullopt) << notANumber;
  }
  for (const auto& c : cases) {
    ASSERT_TRUE(texts.Use(c.language));
    texts.FormatNumber(c.value, out);
    EXPECT_EQ(out, c.written) << c.language << " " << c.value;
    EXPECT_EQ(texts.ReadNumber(out), c.value) << c.language << " " << out;
  }
}

TEST(Localization, ALocaleFindsTheClosestTable) {
  engine::Localization texts;
  for (const char* tag : {"en", "pt-BR", "pt-PT", "es"}) texts.Add(Table(tag, ",", ""));
  auto match = [&](const char* locale) {
    const StringTable* t = texts.Match(engine::ParseLocaleName(locale));
    return t ? t->language() : std::string("none");
  };
  EXPECT_EQ(match("pt_PT.UTF-8"), "pt-PT");
  EXPECT_EQ(match("pt_AO"), "pt-BR");  // the language's first table
  EXPECT_EQ(match("es_MX"), "es");
  EXPECT_EQ(match("nl_NL"), "none");
  EXPECT_EQ(match("C"), "none");
}

// A text given by id or as a number is written again when the language
// changes; a plain text stays as it is.
TEST(Localization, TextsFollowAChangeOfLanguage) {
  engine::Runtime rt;
  rt.localization().Add(Table("en", ",", R"("level": "Level {0}")"));
  rt.localization().Add(Table("vi", ".", R"("level": "Màn {0}")"));
  engine::ConstructionScope scope(rt);
  auto& caption = rt.CreateObject("Caption").AddComponent<engine::Text>();
  auto& counter = rt.CreateObject("Counter").AddComponent<engine::Text>();
  auto& name = rt.CreateObject("Name").AddComponent<engine::Text>();
  caption.SetTextId("level", {1000});
  counter.SetNumber(25000);
  name.SetText("Pebblemoor");
  EXPECT_EQ(caption.text(), "Level 1,000");
  EXPECT_EQ(counter.text(), "25,000");
  ASSERT_TRUE(rt.localization().Use("vi"));
  engine::RefreshTexts(rt);
  EXPECT_EQ(caption.text(), "Màn 1.000");
  EXPECT_EQ(counter.text(), "25.000");
  EXPECT_EQ(name.text(), "Pebblemoor");
  EXPECT_EQ(caption.textId(), std::string("level"));
}

// Counts the lines it measures, to show when a layout is made.
class CountingMeasure final : public engine::TextMeasure {
 public:
  float Width(std::string_view line, int fontSize, bool bold) const override {
    ++calls;
    return plain.Width(line, fontSize, bold);
  }
  float LineHeight(int fontSize, bool bold) const override { return plain.LineHeight(fontSize, bold); }
  mutable int calls = 0;
  engine::ApproximateTextMeasure plain;
};

TEST(Localization, CaptionsShrinkOrWrapToFitTheirBox) {
  const CountingMeasure measure;
  engine::TextLayout layout;
  const engine::TextFit fit{40, 22, true, false};  // 24 units a character, 46.8 a line
  const struct {
    const char* text;
    engine::Vec2 box;
    int size;
    const char* lines;
    bool fits;
  } cases[] = {
      {"PLAY", {400, 60}, 40, "PLAY", true},
      {"Walk to a bomb", {400, 60}, 40, "Walk to a bomb", true},
      {"Walk to a bomb", {300, 60}, 34, "Walk to a bomb", true},      // one line: a little smaller
      {"Walk to a bomb", {200, 60}, 25, "Walk to a\nbomb", true},     // smaller, till two lines fit in height
      {"Walk to a bomb", {260, 100}, 40, "Walk to a\nbomb", true},    // room for two lines
      {"Walk to a bomb", {150, 100}, 34, "Walk to\na bomb", true},    // two lines, a little smaller
      {"1 bomb\nFree", {400, 100}, 40, "1 bomb\nFree", true},         // its own break
      {"Unbreakableword", {200, 200}, 22, "Unbreakableword", false},  // a word no line holds
      {"Anchored label", {10, 10}, 40, "Anchored label", true},       // no box: left as it is
  };
  for (const auto& c : cases) {
    engine::LayOutText(c.text, c.box, fit, measure, layout);
    EXPECT_EQ(layout.fontSize, c.size) << c.text << " in " << c.box.x;
    EXPECT_EQ(layout.lines, c.lines) << c.text << " in " << c.box.x;
    EXPECT_EQ(layout.fits, c.fits) << c.text << " in " << c.box.x;
    if (c.fits && c.box.x > 40) {
      EXPECT_LE(layout.size.x, c.box.x * (1 - engine::kTextWidthSlack)) << c.text;
      EXPECT_LE(layout.size.y, c.box.y) << c.text;
    }
  }
}

// A text is laid out when it, its sizes or its box change, not every frame.
TEST(Localization, ATextIsLaidOutOnceUntilItChanges) {
  engine::Runtime rt;
  engine::ConstructionScope scope(rt);
  auto& text = rt.CreateObject("Caption").AddComponent<engine::Text>();
  text.SetText("Aim at the enemy and let go to throw");
  const CountingMeasure measure;
  (void)text.Layout({600, 120}, measure);
  const int first = measure.calls;
  EXPECT_GT(first, 0);
  for (int frame = 0; frame < 10; ++frame) (void)text.Layout({600, 120}, measure);
  EXPECT_EQ(measure.calls, first);
  text.SetText("Dodge the red line");
  (void)text.Layout({600, 120}, measure);
  EXPECT_GT(measure.calls, first);
  const int second = measure.calls;
  (void)text.Layout({500, 120}, measure);
  EXPECT_GT(measure.calls, second);
}

}  // namespace
