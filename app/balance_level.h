#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/level_recorder.h"
#include "app/replay/replay_sinks.h"
#include "platform/cloud/config_answer.h"

namespace app {

// One level of a balance run, as the bot played it.
struct BalanceLevel {
  int index = 0;
  int run = 0;
  std::uint64_t seed = 0;
  // False when the bot got stuck (or the level never started): the level is
  // left out of the figures.
  bool finished = false;
  LevelRecorder::LevelResult result;
  // Wall and processor time of the whole level: start-up, screens and play.
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  // The level's replay, when it was one to keep; empty otherwise.
  std::string replayPath;
};

// Which levels of a balance run to keep as replays, and where.
struct BalanceReplays {
  std::string folder;
  replay::KeepLevels keep = replay::KeepLevels::Lost;
};

// The seed of run `run` of level index `index` in a balance run seeded with
// `seed`: the same three numbers always play the same level, whichever worker
// plays it and whatever else runs beside it.
std::uint64_t BalanceLevelSeed(std::uint64_t seed, int index, int run);

// Plays one level headless, from the start scene through the loading screen
// and the home screen into the level, with the bot, as
// `pebblemoor --headless --autoplay --levels 1 --level I --seed S` does, on a
// fresh installation (an empty preference store and data folder, removed
// afterwards) with no services configured. `values`, when given, are served
// as the remote configuration's answer. With `replays`, the level is
// recorded and its replay written when it is one to keep (a level the bot
// got stuck in counts as not won). The runtime is made and ended on the
// calling thread; several threads may each play one at once. Its game
// seconds are kept to the millisecond, as the CSV writes them, so that
// figures computed from a CSV equal those of the run that wrote it.
BalanceLevel PlayBalanceLevel(int index, int run, std::uint64_t seed, const platform::ConfigValues* values,
                              const BalanceReplays* replays = nullptr);

// One level of a run to play: its level index and run number, and the remote
// values it is played against when they are not the whole run's.
struct LevelSlot {
  int index = 0;
  int run = 0;
  const platform::ConfigValues* values = nullptr;
};

// The cores here: the most worker threads the tools play levels on, and their
// default.
int CoreCount();

// Plays every slot on `jobs` worker threads, against the slot's values or
// else `values`, keeping `replays` when given. Each result lands at its
// slot's place, so the order never depends on which worker finished first.
std::vector<BalanceLevel> PlayBalanceLevels(const std::vector<LevelSlot>& slots, std::uint64_t seed, int jobs,
                                            const platform::ConfigValues* values,
                                            const BalanceReplays* replays = nullptr);

}  // namespace app
