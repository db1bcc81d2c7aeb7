#pragma once

#include "engine/runtime/engine_system.h"
#include "engine/runtime/runtime.h"
#include "platform/settings/deployment_settings.h"

namespace platform {

// The deployment settings of this run, where every adapter finds them. The app
// sets them before the first scene loads; tests set what they need.
//
//   platform::Deployment::Of(runtime).settings.remoteConfigUrl
class Deployment final : public engine::EngineSystem {
 public:
  DeploymentSettings settings;

  static Deployment& Of(engine::Runtime& runtime) {
    if (Deployment* d = runtime.FindSystem<Deployment>()) return *d;
    return runtime.AddSystem<Deployment>();
  }
};

}  // namespace platform
