#pragma once

#include <cstdint>

#include "app/replay/replay_records.h"
#include "engine/core/ref.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace app::replay {

// Takes the run's state as a replay checks it, after a frame: the scene, the
// open popups and ad, the stored level and coins, and in a level every
// character's place, aim and health, the bombs in play and the game's random
// draws. It only reads: taking one changes nothing in the run. One taker
// follows one run (it remembers where the scene keeps its popups).
class StateChecks {
 public:
  explicit StateChecks(engine::Runtime& runtime) : runtime_(runtime) {}

  StateDigest Take(std::uint64_t frame);

 private:
  engine::Runtime& runtime_;
  engine::Ref<engine::SceneObject> popups_;
};

}  // namespace app::replay
