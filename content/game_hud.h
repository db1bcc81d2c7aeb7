#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

class GamePanel;
class TopUI;

namespace content {

struct GameHud {
  GamePanel* gamePanel = nullptr;
  TopUI* topUi = nullptr;
  // The container popups open under (kPopupContainer).
  engine::SceneObject* popups = nullptr;
};

// The game scene's screen-space UI: the HUD with the joystick, the three skill
// buttons, level caption, notice line and tap panel; the top bar; the popup
// container, drawn over both; and the ad overlay over everything.
GameHud BuildGameHud(engine::Runtime& runtime);

// The top bar alone, on canvases of its own (the home scene has one too): the
// settings, pause and hidden admin buttons, the currency counter and the coins
// of the flying-coin effect.
TopUI& BuildTopBar(engine::Runtime& runtime);

// The popup container (kPopupContainer) over a scene's screens, with the back
// key that answers for them (BackKey), and the ad overlay over it, each on a
// canvas of its own. Returns the container.
engine::SceneObject& BuildPopupLayers(engine::Runtime& runtime);

}  // namespace content
