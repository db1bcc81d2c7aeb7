/*
 * Chooses the string table the captions are read from and switches to it. ApplyStartLanguage tries
 * the stored pick, then the configured language, then the system locale, and stops at the first
 * that leads to a table; the fallback table ends the chain, so a start selects some table on every
 * path. ChooseLanguage takes only an exact tag and is the one place here that writes the
 * preference. A start writes nothing, so a changed setting or locale still counts on the next run
 * while no pick is stored.
 */
#include "game/data/language_setting.h"

#include <string>

#include "engine/core/log.h"
#include "engine/json/outside_json.h"
#include "engine/runtime/runtime.h"
#include "engine/text/locale_name.h"
#include "engine/ui/text.h"
#include "platform/settings/deployment.h"

namespace language_setting {

namespace {

// Locale names and tags are short; anything longer is cut in the log.
constexpr std::size_t kLoggedBytes = 64;

// An outside text for the log: cut, quoted, its control characters escaped.
std::string Quoted(std::string_view text) {
  // The cut comes before the dump, so it can't split an escape sequence; the quotes and escapes
  // are added on top of the limit.
  return engine::json::Dump(nlohmann::json(engine::json::Abbreviate(text, kLoggedBytes)));
}

// The table `wanted` names exactly, or the closest one by language and region.
const engine::StringTable* TableFor(const engine::Localization& texts, std::string_view wanted) {
  // The exact pass runs first, so a tag with its own table gets that one and not a merely close
  // match. The result can be null, which callers test.
  for (const engine::StringTable& t : texts.tables()) {
    if (t.language() == wanted) return &t;
  }
  return texts.Match(engine::ParseLocaleName(wanted));
}

void Use(engine::Runtime& runtime, const engine::StringTable& table) {
  // Texts are refreshed only when the switch reports true.
  if (runtime.localization().Use(table.language())) engine::RefreshTexts(runtime);
}

// The start language and where it came from, in the log.
void UseAtStart(engine::Runtime& runtime, const engine::StringTable& table, std::string_view from) {
  engine::log::Info(engine::Str("language: ", table.englishName(), " (", table.language(), "), ", from));
  Use(runtime, table);
}

}  // namespace

void ApplyStartLanguage(engine::Runtime& runtime) {
  const engine::Localization& texts = runtime.localization();
  const std::string stored = runtime.prefs().GetString(kKey, "");
  // An empty stored string counts as no pick, so it falls through without a warning.
  if (!stored.empty()) {
    if (const engine::StringTable* t = TableFor(texts, stored)) return UseAtStart(runtime, *t, "as chosen");
    engine::log::Warning(engine::Str("language: the stored choice ", Quoted(stored),
                                     " is not a language of the game; it is passed over"));
  }
  const std::string& configured = platform::Deployment::Of(runtime).settings.language;
  if (!configured.empty()) {
    if (const engine::StringTable* t = TableFor(texts, configured)) {
      return UseAtStart(runtime, *t, "from the settings file");
    }
    engine::log::Warning(engine::Str("language: the settings' language ", Quoted(configured),
                                     " is not a language of the game; it is passed over"));
  }
  const std::string& locale = runtime.device().locale;
  const std::string fromLocale = engine::Str("from the locale ", Quoted(locale));
  const engine::LocaleName name = engine::ParseLocaleName(locale);
  // A neutral name asks for no language, so the fallback is used and the log line is informational
  // only.
  if (name.kind == engine::LocaleName::Kind::Neutral) {
    return UseAtStart(runtime, texts.fallback(), locale.empty() ? "as no locale is set" : fromLocale);
  }
  if (name.kind == engine::LocaleName::Kind::Malformed) {
    engine::log::Warning(engine::Str("language: the locale ", Quoted(locale), " is not a locale name; ",
                                     texts.fallback().englishName(), " is used"));
    return UseAtStart(runtime, texts.fallback(), fromLocale);
  }
  // The name is already parsed here, so it goes straight to Match.
  if (const engine::StringTable* t = texts.Match(name)) return UseAtStart(runtime, *t, fromLocale);
  engine::log::Warning(engine::Str("language: the game has no texts in the locale's language ", Quoted(name.language),
                                   "; ", texts.fallback().englishName(), " is used"));
  UseAtStart(runtime, texts.fallback(), fromLocale);
}

bool ChooseLanguage(engine::Runtime& runtime, std::string_view language) {
  const engine::Localization& texts = runtime.localization();
  for (const engine::StringTable& t : texts.tables()) {
    // No closest match here: "pt" does not select a table tagged "pt-BR", and nothing is stored.
    if (t.language() != language) continue;
    runtime.prefs().SetString(kKey, t.language());
    Use(runtime, t);
    return true;
  }
  return false;
}

}  // namespace language_setting
