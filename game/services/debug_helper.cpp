/*
 * Passes each message unchanged to the engine log function of the matching level.
 */
#include "game/services/debug_helper.h"

#include "engine/core/log.h"

void DebugHelper::Debug(std::string_view logMsg) { engine::log::Info(logMsg); }
void DebugHelper::Warning(std::string_view logMsg) { engine::log::Warning(logMsg); }
void DebugHelper::Error(std::string_view logMsg) { engine::log::Error(logMsg); }
