/*
 * Turns the game's log calls into client messages. Each call checks its LogConfig switch first,
 * then fills a message and sends it as not important. The ad calls share one id kept in the run:
 * LogAds replaces it and UpdateLogAds reads it, so an update belongs to the latest ad logged.
 */
#include "telemetry/log_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/runtime/run_scoped.h"
#include "telemetry/client_messages.h"
#include "telemetry/log_config.h"

namespace OSNet {

namespace {

struct AdSession {
  Guid id;  // all zero until the first ad log
};

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Returns the switch unchanged, so callers can test and warn in one step.
bool SwitchedOn(bool on, const char* what) {
  if (!on) engine::log::Warning(engine::Str("Server Config Turn Off Log ", what));
  return on;
}

// The static facade's state lives in the current run.
AdSession& Session() { return engine::RunScoped<AdSession>(engine::Runtime::Get()); }

}  // namespace

Guid LogManager::AdsSessionId() { return Session().id; }

void LogManager::LogAds(AdsType type, const std::string& adId, const std::string& adSource, const std::string& adName,
                        const std::string& adWhere, int level) {
  if (!SwitchedOn(LogConfig::Current().LogAds, "Ads")) return;
  AdSession& session = Session();
  // Made only after the switch check, so a call that is turned off leaves the previous id in
  // place.
  session.id = Guid::NewGuid();
  CSAdLog m;
  m.sessionId = session.id.ToString();
  m.type = NameOf(type);
  m.adId = adId;
  m.adSource = adSource;
  m.adName = adName;
  m.adWhere = adWhere;
  m.level = level;
  m.Send(false);
}

void LogManager::UpdateLogAds(AdsStatus status) {
  if (!SwitchedOn(LogConfig::Current().LogAds, "Ads")) return;
  CSUpdateAdLog m;
  // Reading does not clear the id; several updates can refer to the same ad.
  m.sessionId = AdsSessionId().ToString();
  m.status = NameOf(status);
  m.Send(false);
}

void LogManager::LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                          const std::string& where) {
  if (!SwitchedOn(LogConfig::Current().LogLevel, "Level")) return;
  CSLevelLog m;
  m.level = level;
  // Easy is sent as "easy"; the ad logs send their names unlowered.
  m.difficulty = Lower(NameOf(difficulty));
  m.duration = duration;
  m.status = Lower(NameOf(status));
  m.where = where;
  m.Send(false);
}

void LogManager::LogResource(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                             const std::string& currency, int amount, int level, int valueBefore, int valueAfter,
                             const std::map<std::string, std::string>& detail) {
  if (!SwitchedOn(LogConfig::Current().LogResource, "Resource")) return;
  CSResourceLog m;
  // Only these three are lowered, so that "Coin" and "coin" count as one; currency and detail go
  // out as given.
  m.flowType = Lower(flowType);
  m.itemType = Lower(itemType);
  m.itemId = Lower(itemId);
  m.currency = currency;
  m.amount = amount;
  m.level = level;
  m.valueBefore = valueBefore;
  m.valueAfter = valueAfter;
  m.detail = detail;
  m.Send(false);
}

void LogManager::LogTimeLoadGame(long long timeLoadGame, int level) {
  if (!SwitchedOn(LogConfig::Current().LogTimeLoadGame, "Time Load Game")) return;
  CSLoadGameLog m;
  m.timeLoadGame = timeLoadGame;
  m.level = level;
  m.Send(false);
}

void LogManager::LogSessionMode(const std::string& mode, long long startTime, long long endTime, int duration,
                                int maxPassedLevel) {
  if (!SwitchedOn(LogConfig::Current().LogSessionMode, "Session Mode")) return;
  CSSessionModeLog m;
  m.mode = mode;
  m.startTime = startTime;
  m.endTime = endTime;
  m.duration = duration;
  m.maxPassedLevel = maxPassedLevel;
  m.Send(false);
}

}  // namespace OSNet
