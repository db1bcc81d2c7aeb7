// clang-format off: the layer check's test expects these lines where they are.
#include "remote_config/probe_config.h"
#include <string>
#include <telemetry/log_manager.h>
