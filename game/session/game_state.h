#pragma once

#include <cstdint>

// The state of the level being played.
enum class GAME_STATE : std::int32_t {
  GAME_PREPARE = 0,  // level loaded, pre-level popup up, or play under way without an explicit start
  GAME_PLAY = 1,     // playing (after a pause and resume)
  GAME_PAUSE = 2,
  GAME_REVIVAL = 3,
  GAME_COMPLETE = 4,  // level won, or no level running yet
  GAME_OVER = 5,      // level lost
};
