#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The popups with the sound and vibration buttons, as templates under
// "Popups/": "PausePopup" (the level caption, the two settings, resume, retry
// and home; it grows in from the middle) and "SettingPopup" (the two settings
// and a close button; it slides down from above). Each root stretches over the
// screen's "Popups" container and dims what is behind it.
void RegisterPausePopups(engine::Runtime& runtime);

}  // namespace content
