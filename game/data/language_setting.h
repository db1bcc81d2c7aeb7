#pragma once

#include <string_view>

namespace engine {
class Runtime;
}

// The language the captions are written in. Until the player picks one in the
// settings, the game follows the deployment settings' `language`, else the
// system locale (DeviceFacts::locale), else English; the player's pick is
// stored and wins from then on.
//
//   ApplyStartLanguage(runtime);          // once, after the tables are in
//   ChooseLanguage(runtime, "vi");        // the settings' language row
namespace language_setting {

// The preference that holds the player's pick (a table's tag, "pt-BR").
inline constexpr const char* kKey = "Settings_Language";

// Uses the start language as above. A stored pick, configured language or
// locale that names no table is passed over with one warning (a C or POSIX
// locale, or none, asks for nothing and is not warned about).
void ApplyStartLanguage(engine::Runtime& runtime);

// The player's pick: used at once (every caption rewritten) and stored; false,
// with nothing changed, for a language with no table.
[[nodiscard]] bool ChooseLanguage(engine::Runtime& runtime, std::string_view language);

}  // namespace language_setting
