#pragma once

#include <string>
#include <string_view>

// The names of the buttons of the pause and settings popups, of the list of
// languages the settings open, and of the sound and vibration toggles the
// pause and settings popups both carry. The layouts name their objects with them;
// the autoplay bot and scripted presses (--press) find the buttons by them, so
// a renamed button is renamed on both sides at once.
namespace content::names::pause {

// RESUME: the popup's close is what resumes the level.
inline constexpr const char* kResume = "BtnClose";
inline constexpr const char* kRetry = "BtnRetry";
inline constexpr const char* kHome = "BtnHome";

}  // namespace content::names::pause

namespace content::names::settings {

inline constexpr const char* kClose = "BtnClose";
// The links: the privacy policy, a mail to support, the store page to rate
// the game.
inline constexpr const char* kPolicy = "BtnPolicy";
inline constexpr const char* kSupport = "BtnSupport";
inline constexpr const char* kRateUs = "BtnRateUs";
// The calmer mode, on or off.
inline constexpr const char* kCalmer = "BtnCalmer";
// The language row's button: it opens the list of languages.
inline constexpr const char* kLanguage = "BtnLanguage";

}  // namespace content::names::settings

namespace content::names::language_selection {

inline constexpr const char* kClose = "BtnClose";
// A language's button in the list, named after the language's tag:
// "BtnLanguage-de", "BtnLanguage-pt-BR".
inline std::string LanguageButton(std::string_view language) { return "BtnLanguage-" + std::string(language); }

}  // namespace content::names::language_selection

namespace content::names::sound_toggles {

inline constexpr const char* kMusic = "BtnMusic";
inline constexpr const char* kVibrate = "BtnVibrate";

}  // namespace content::names::sound_toggles
