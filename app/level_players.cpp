#include "app/level_players.h"

#include "app/autoplay_bot.h"
#include "app/level_end_presser.h"
#include "engine/runtime/runtime.h"

namespace app {

LevelFlow& AddLevelPlayers(engine::Runtime& runtime, int levels, bool autoplay, std::uint64_t seed,
                           std::function<void(const LevelFlow::LevelResult&)> onLevel, std::function<void()> onDone) {
  engine::SceneObject& holder = runtime.CreateObject("Levels");
  holder.KeepAcrossScenes();
  LevelFlow& flow = holder.AddComponent<LevelFlow>(levels, std::move(onLevel), std::move(onDone));
  if (autoplay) {
    holder.AddComponent<AutoplayBot>(flow, seed);
    holder.AddComponent<LevelEndPresser>(seed);
  }
  return flow;
}

}  // namespace app
