// The game's string tables as built in: each reads without a warning, has a
// text for every id the code uses and no other, keeps the English captions the
// game has always shown word for word, and is drawn entirely by the game's fonts;
// and the language the game starts in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/scenes.h"
#include "content/string_tables.h"
#include "engine/core/log.h"
#include "engine/input/utf8.h"
#include "engine/runtime/runtime.h"
#include "engine/text/localization.h"
#include "game/data/language_setting.h"
#include "game/data/text_ids.h"
#include "platform/render/font_metrics.h"
#include "platform/settings/deployment.h"

namespace {

using engine::LogLevel;

TEST(StringTables, EachHasATextForEveryIdAndNoOther) {
  engine::CaptureSink log;
  engine::Localization texts;
  content::InstallStringTables(texts);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  ASSERT_EQ(texts.tables().size(), content::StringFiles().size());
  EXPECT_EQ(texts.fallback().language(), "en");

  const std::set<std::string> ids(std::begin(text_id::kAll), std::end(text_id::kAll));
  EXPECT_EQ(ids.size(), std::size(text_id::kAll)) << "an id is listed twice";
  std::set<std::string> languages;
  for (const engine::StringTable& table : texts.tables()) {
    EXPECT_TRUE(languages.insert(table.language()).second) << table.language() << " twice";
    for (const std::string& id : ids) EXPECT_NE(table.Find(id), nullptr) << table.language() << " has no " << id;
    for (const auto& [id, text] : table.texts()) EXPECT_TRUE(ids.contains(id)) << table.language() << ": " << id;
  }
  EXPECT_EQ(languages, (std::set<std::string>{"en", "de", "es", "fr", "pt-BR", "vi"}));
}

TEST(StringTables, EnglishSaysWhatTheGameAlwaysSaid) {
  engine::Localization texts;
  content::InstallStringTables(texts);
  std::string line;
  texts.Format(text_id::kLevel, {10}, line);
  EXPECT_EQ(line, "Level 10");
  texts.Format(text_id::kAmount, {150}, line);
  EXPECT_EQ(line, "+150");
  EXPECT_EQ(texts.Text(text_id::kBoss), "Boss");
  EXPECT_EQ(texts.Text(text_id::kMiniBoss), "Mini Boss");
  EXPECT_EQ(texts.Text(text_id::kEnemy), "Enemy");
  EXPECT_EQ(texts.Text(text_id::kBossFight), "BOSS FIGHT");
}

// Every character of every table has a glyph of its own in the regular and
// the bold font: nothing is drawn as a box.
TEST(StringTables, TheFontsDrawEveryCharacter) {
  const platform::FontMetrics fonts{platform::FontFiles{}};
  ASSERT_TRUE(fonts.loaded()) << "the fonts (fonts-dejavu-core) are not installed";
  engine::Localization texts;
  content::InstallStringTables(texts);
  for (const engine::StringTable& table : texts.tables()) {
    std::string all = table.name() + table.digitGroup();
    for (const auto& [id, text] : table.texts()) all += text;
    std::set<char32_t> missing;
    for (std::string_view rest = all; !rest.empty();) {
      std::size_t length = 0;
      const char32_t c = engine::utf8::Decode(rest, &length);
      ASSERT_GT(length, 0u) << table.language();
      rest.remove_prefix(length);
      if (c != U'\n' && (!fonts.Covers(c, false) || !fonts.Covers(c, true))) missing.insert(c);
    }
    for (char32_t c : missing) ADD_FAILURE() << table.language() << ": U+" << std::hex << static_cast<unsigned>(c);
  }
}

// Where the start language comes from: the stored choice, else the settings
// file's, else the locale's, else English; what names no language is passed
// over with one warning, and a C or POSIX locale, or none, with none.
TEST(StringTables, TheLanguageToStartIn) {
  struct Case {
    const char* stored;
    const char* configured;
    const char* locale;
    const char* used;
    const char* warning;
  };
  const Case cases[] = {
      {"", "", "de_DE.UTF-8", "de", nullptr},
      {"", "", "vi_VN", "vi", nullptr},
      {"", "", "pt_PT.UTF-8", "pt-BR", nullptr},
      {"", "", "", "en", nullptr},
      {"", "", "C", "en", nullptr},
      {"", "", "POSIX", "en", nullptr},
      {"", "", "nl_NL.UTF-8", "en", "no texts in the locale's language \"nl\""},
      {"", "", "de\nDE", "en", "the locale \"de\\nDE\" is not a locale name"},
      {"", "", "12@x", "en", "the locale \"12@x\" is not a locale name"},
      {"", "fr", "de_DE", "fr", nullptr},
      {"", "klingon", "de_DE", "de", "the settings' language \"klingon\" is not a language of the game"},
      {"es", "fr", "de_DE", "es", nullptr},
      {"zz", "", "vi", "vi", "the stored choice \"zz\" is not a language of the game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + c.configured + " / " + c.locale);
    engine::Runtime rt;
    rt.device().locale = c.locale;
    platform::Deployment::Of(rt).settings.language = c.configured;
    if (*c.stored) rt.prefs().SetString(language_setting::kKey, c.stored);
    engine::CaptureSink log;
    content::RegisterContent(rt);
    EXPECT_EQ(rt.localization().current().language(), c.used);
    EXPECT_EQ(log.Count(LogLevel::Warning, "language: "), c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(c.warning));
    }
    // Only the player's own choice is stored.
    EXPECT_EQ(rt.prefs().GetString(language_setting::kKey), c.stored);
  }
}

}  // namespace
