#pragma once

#include <map>
#include <string>

#include "telemetry/guid.h"
#include "telemetry/log_enums.h"

namespace OSNet {

// The game's way to send logs over the telemetry link. Each operation checks
// its server switch (LogConfig): off, it sends nothing and warns
// "Server Config Turn Off Log ..."; on, it builds the message and sends it as
// not important (dropped while offline).
class LogManager {
 public:
  // Starts a new ad session id (shared with the next UpdateLogAds).
  static void LogAds(AdsType type, const std::string& adId, const std::string& adSource, const std::string& adName,
                     const std::string& adWhere, int level);
  // Refers to the most recent LogAds, or the all-zero id when there was none.
  static void UpdateLogAds(AdsStatus status);
  static void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                       const std::string& where);
  static void LogResource(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                          const std::string& currency, int amount, int level, int valueBefore, int valueAfter,
                          const std::map<std::string, std::string>& detail);
  static void LogTimeLoadGame(long long timeLoadGame, int level);
  static void LogSessionMode(const std::string& mode, long long startTime, long long endTime, int duration,
                             int maxPassedLevel);

  // The ad session id of this run so far.
  static Guid AdsSessionId();
};

}  // namespace OSNet
