#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The popups with the sound and vibration buttons, as templates under
// "Popups/": "PausePopup" (the level caption, the two settings, resume, retry
// and home; it grows in from the middle), "SettingPopup" (the two settings,
// the language row, the three links and a close button; it slides down from
// above) and the list of languages the language row opens
// ("LanguageSelection"). Each root stretches over the screen's "Popups"
// container and dims what is behind it.
void RegisterPausePopups(engine::Runtime& runtime);

}  // namespace content
