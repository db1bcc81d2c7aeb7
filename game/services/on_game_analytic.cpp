#include "game/services/on_game_analytic.h"

#include "game/data/data_manager.h"
#include "game/services/analytic_helper.h"
#include "game/services/log_events.h"

void OnGameAnalytic::LogGamePrepare() { Log(LOG_ONGAME::game_prepare); }

void OnGameAnalytic::LogGameStart() { Log(LOG_ONGAME::game_start); }

void OnGameAnalytic::LogGameOver(int /*timer*/) { Log(LOG_ONGAME::game_over); }

// The session has already advanced the stored level, so this reports the
// number of the level that comes next.
void OnGameAnalytic::LogGameClear(int /*timer*/) { Log(LOG_ONGAME::game_clear); }

void OnGameAnalytic::LogGameRevival() { Log(LOG_ONGAME::game_revival); }

void OnGameAnalytic::Log(const char* event) {
  const int level = DataManager::User().CurrentLevel();
  eventParams.Clear();
  eventParams.Set(LOG_ONGAME::level, level);
  AnalyticHelper::LogEvent(event, level, eventParams);
}
