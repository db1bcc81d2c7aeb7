/*
 * Builds the object that carries a run's level scripts from scene to scene. The recorder is added
 * first because the bot and the pressers take a reference to it; without autoplay it is alone and
 * merely watches. The same seed goes to all of them.
 */
#include "app/level_players.h"

#include "app/autoplay_bot.h"
#include "app/home_screen_presser.h"
#include "app/level_end_presser.h"
#include "app/pause_presser.h"
#include "engine/runtime/runtime.h"

namespace app {

LevelRecorder& AddLevelPlayers(engine::Runtime& runtime, int levels, bool autoplay, std::uint64_t seed,
                               std::function<void(const LevelRecorder::LevelResult&)> onLevel,
                               std::function<void()> onDone) {
  engine::SceneObject& holder = runtime.CreateObject("Levels");
  holder.KeepAcrossScenes();
  LevelRecorder& recorder = holder.AddComponent<LevelRecorder>(levels, std::move(onLevel), std::move(onDone));
  if (autoplay) {
    holder.AddComponent<AutoplayBot>(recorder, seed);
    holder.AddComponent<LevelEndPresser>(recorder, seed);
    holder.AddComponent<HomeScreenPresser>(recorder, seed);
    holder.AddComponent<PausePresser>(recorder, seed);
  }
  return recorder;
}

}  // namespace app
