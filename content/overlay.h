#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

class OverlayUI;

namespace content {

// The scene's loading and notice overlay, built as the last child of
// `canvas` (a screen canvas) so it is drawn over the canvas's other elements:
// a full-screen black layer, the caption "Loading...", and a notice box with
// its text and a close button. Everything starts hidden.
OverlayUI& BuildOverlay(engine::Runtime& runtime, engine::SceneObject& canvas);

}  // namespace content
