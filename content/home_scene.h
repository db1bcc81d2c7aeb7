#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The scene "Home": the dressed player figure idling on a stage in front of
// the camera, and over it the home panel (level number, play, skin-shop and
// video buttons with the "+N" caption of the video's reward), the top bar and
// the popup container.
void BuildHomeScene(engine::Runtime& runtime);

}  // namespace content
