/*
 * Keeps one set of log switches for each run.
 */
#include "telemetry/log_config.h"

#include "engine/runtime/run_scoped.h"

namespace OSNet {

LogConfig& LogConfig::Current() { return engine::RunScoped<LogConfig>(engine::Runtime::Get()); }

}  // namespace OSNet
