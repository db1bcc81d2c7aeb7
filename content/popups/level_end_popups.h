#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The popups that end a level, as templates under "Popups/":
// "GameWinPopup" (the figure cheering, the unlock bar, the plain and the
// video reward), "GameLosePopup" (the figure losing, Retry and No thanks),
// "LuckySpinPopup" (the wheel of eight sectors under its pointer) and
// "UnlockCharacterPopup". The two level-end popups bring a 3D stage of their
// own, shown through its own camera while the popup is open.
void RegisterLevelEndPopups(engine::Runtime& runtime);

}  // namespace content
