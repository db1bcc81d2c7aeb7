/*
 * Drives a config load by hand: it builds a short-lived runtime, starts the load and ticks frames
 * until the component reports itself loaded or the frame limit runs out.
 */
#include "app/loaded_config.h"

#include "content/deployment_defaults.h"
#include "content/remote_config_tables.h"
#include "engine/runtime/runtime.h"
#include "game/config/remote_config.h"
#include "platform/cloud/embedded_remote_config_service.h"

namespace app {

namespace {

// Frames the in-process load may take; it ends in two.
constexpr int kMaxLoadFrames = 60;

}  // namespace

bool WithLoadedConfig(const platform::ConfigValues& values, const std::function<void(RemoteConfig&)>& use,
                      const std::function<void(const ConfigProblem&)>& problems) {
  engine::Runtime runtime;
  runtime.AddSystemAs<platform::RemoteConfigService, platform::EmbeddedRemoteConfigService>(runtime, values);
  RemoteConfig& config = runtime.CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
  content::SetBuiltInRemoteConfig(config, content::DefaultDeploymentSettings());
  if (problems) config.ReportProblemsTo(problems);
  config.InitRemoteConfig(true);
  for (int frame = 0; frame < kMaxLoadFrames && !config.IsLoaded(); ++frame) runtime.Tick(1.0 / 60.0);
  config.ReportProblemsTo({});
  if (!config.IsLoaded()) return false;
  // `config` belongs to the local runtime, which is destroyed on return, so `use` must copy out
  // what it needs and keep no reference.
  use(config);
  return true;
}

}  // namespace app
