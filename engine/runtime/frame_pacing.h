#pragma once

namespace engine {

// How fast the application wants to run: the window loop paces itself to
// `targetFrameRate` frames a second (0 = as fast as possible) and waits for
// vertical sync every `vSyncCount` refreshes (0 = never). Game code sets it;
// the app reads it every frame.
struct FramePacing {
  int targetFrameRate = 60;
  int vSyncCount = 0;
};

}  // namespace engine
