#pragma once

#include <cstdint>

#include "app/replay/replay_records.h"

namespace engine {
class Runtime;
}

namespace app::replay {

// The run's state now, as a replay checks it, after frame `frame`: the scene,
// the open popups and ad, the stored level and coins, and in a level every
// character's place and health, the bomb slots and the game's random draws.
// Reads only: taking one changes nothing in the run.
StateDigest TakeDigest(engine::Runtime& runtime, std::uint64_t frame);

}  // namespace app::replay
