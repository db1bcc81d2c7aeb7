#pragma once

#include "game/services/event_params.h"

// The five game-session events, each with the current level. The timer (whole
// seconds since the level started) is accepted and not sent.
class OnGameAnalytic {
 public:
  void LogGamePrepare();
  void LogGameStart();
  void LogGameOver(int timer);
  void LogGameClear(int timer);
  void LogGameRevival();

 private:
  void Log(const char* event);
  EventParams eventParams;
};
