#pragma once

#include "platform/settings/deployment_settings.h"

namespace content {

// The built-in deployment settings; a settings file overrides any of them.
platform::DeploymentSettings DefaultDeploymentSettings();

}  // namespace content
