#pragma once

namespace engine {

class Runtime;

// Adds the engine's facilities to a runtime in the order their phases must run
// within a frame: input, then pointer events on the UI (begin of frame);
// physics (each step); tweens, animation, particles, then the audio mix last,
// so sounds started by anything earlier in the frame are heard in it.
void InstallStandardSystems(Runtime& runtime);

}  // namespace engine
