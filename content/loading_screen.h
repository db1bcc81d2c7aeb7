#pragma once

namespace engine {
class Runtime;
}

class LoadingPanel;

namespace content {

// The loading screen of the start scene, which survives every scene load: the
// panel on an object of its own, and the screen it shows on its own canvas
// over every other one: an opaque backdrop that takes every touch, the
// game's name, and the bar filling in a groove. The screen starts shown: the
// start scene is a loading screen until the first scene change is over.
LoadingPanel& BuildLoadingScreen(engine::Runtime& runtime);

}  // namespace content
