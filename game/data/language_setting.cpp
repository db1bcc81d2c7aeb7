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

// The table `wanted` names exactly, or the closest one by language and region.
const engine::StringTable* TableFor(const engine::Localization& texts, std::string_view wanted) {
  for (const engine::StringTable& t : texts.tables()) {
    if (t.language() == wanted) return &t;
  }
  return texts.Match(engine::ParseLocaleName(wanted));
}

void Use(engine::Runtime& runtime, const engine::StringTable& table) {
  // Copied: Use may not move the tables, but the tag is read after it.
  const std::string language = table.language();
  if (runtime.localization().Use(language)) engine::RefreshTexts(runtime);
}

}  // namespace

void ApplyStartLanguage(engine::Runtime& runtime) {
  const engine::Localization& texts = runtime.localization();
  const std::string stored = runtime.prefs().GetString(kKey, "");
  if (!stored.empty()) {
    if (const engine::StringTable* t = TableFor(texts, stored)) return Use(runtime, *t);
    engine::log::Warning(engine::Str("language: the stored choice '", engine::json::Abbreviate(stored, kLoggedBytes),
                                     "' is not a language of the game; it is passed over"));
  }
  const std::string& configured = platform::Deployment::Of(runtime).settings.language;
  if (!configured.empty()) {
    if (const engine::StringTable* t = TableFor(texts, configured)) return Use(runtime, *t);
    engine::log::Warning(engine::Str("language: the settings' language '",
                                     engine::json::Abbreviate(configured, kLoggedBytes),
                                     "' is not a language of the game; it is passed over"));
  }
  const std::string& locale = runtime.device().locale;
  const engine::LocaleName name = engine::ParseLocaleName(locale);
  if (name.kind == engine::LocaleName::Kind::Neutral) return Use(runtime, texts.fallback());
  if (name.kind == engine::LocaleName::Kind::Malformed) {
    engine::log::Warning(engine::Str("language: the locale '", engine::json::Abbreviate(locale, kLoggedBytes),
                                     "' is not a locale name; ", texts.fallback().englishName(), " is used"));
    return Use(runtime, texts.fallback());
  }
  if (const engine::StringTable* t = texts.Match(name)) return Use(runtime, *t);
  engine::log::Warning(engine::Str("language: the game has no texts in the locale's language '", name.language, "'; ",
                                   texts.fallback().englishName(), " is used"));
  Use(runtime, texts.fallback());
}

bool ChooseLanguage(engine::Runtime& runtime, std::string_view language) {
  const engine::Localization& texts = runtime.localization();
  for (const engine::StringTable& t : texts.tables()) {
    if (t.language() != language) continue;
    runtime.prefs().SetString(kKey, t.language());
    Use(runtime, t);
    return true;
  }
  return false;
}

}  // namespace language_setting
