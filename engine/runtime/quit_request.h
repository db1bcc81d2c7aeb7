#pragma once

#include "engine/runtime/run_scoped.h"

namespace engine {

// The game's request to end the application (an exit button). The game only
// raises the flag; the application's loop reads it after each frame and ends
// the run cleanly, so nothing is torn down in the middle of a frame.
//
//   engine::RunScoped<engine::QuitRequest>(runtime).requested = true;  // the game
//   if (engine::RunScoped<engine::QuitRequest>(runtime).requested) break;  // the app's loop
struct QuitRequest {
  bool requested = false;
};

}  // namespace engine
