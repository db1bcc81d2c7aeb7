#pragma once

#include <cstdint>
#include <functional>

#include "app/level_recorder.h"

namespace engine {
class Runtime;
}

namespace app {

// Who plays a run's levels, on one object that survives scene loads: the
// recorder that follows and scores `levels` levels and, with `autoplay`, the
// bot and the pressers that answer the screens for it (the home screen and
// its shop, the pause popup, the level-end popups), their choices drawn from
// `seed`. Every run that plays levels (the game's own, the balance tool's)
// is wired here, so they play alike. The recorder is owned by its object.
LevelRecorder& AddLevelPlayers(engine::Runtime& runtime, int levels, bool autoplay, std::uint64_t seed,
                               std::function<void(const LevelRecorder::LevelResult&)> onLevel,
                               std::function<void()> onDone);

}  // namespace app
