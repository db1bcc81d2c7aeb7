#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The framework's small popups, as templates under "Popups/": "MessagePopup"
// (a dialog with an OK button), "SmallMessagePopup" (a self-closing strip that
// lets touches through), "ExitPopUp" and "ForceUpdate". Each root stretches
// over the screen's "Popups" container.
void RegisterMessagePopups(engine::Runtime& runtime);

}  // namespace content
