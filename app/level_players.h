#pragma once

#include <cstdint>
#include <functional>

#include "app/level_flow.h"

namespace engine {
class Runtime;
}

namespace app {

// Who plays a run's levels, on one object that survives scene loads: the
// level flow that follows and scores `levels` levels and, with `autoplay`, the
// bot and what answers the level-end popups for it (their choices drawn from
// `seed`). Every run that plays
// levels (the game's own, the balance tool's) is wired here, so they play
// alike. The flow is owned by its object.
LevelFlow& AddLevelPlayers(engine::Runtime& runtime, int levels, bool autoplay, std::uint64_t seed,
                           std::function<void(const LevelFlow::LevelResult&)> onLevel, std::function<void()> onDone);

}  // namespace app
