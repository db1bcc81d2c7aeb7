/*
 * Hands out the run's switches by reference, so changes persist.
 */
#include "telemetry/log_config.h"

#include "engine/runtime/run_scoped.h"

namespace OSNet {

LogConfig& LogConfig::Current() { return engine::RunScoped<LogConfig>(); }

}  // namespace OSNet
