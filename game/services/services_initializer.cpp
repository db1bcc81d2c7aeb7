/*
 * Runs the cloud dependency check from the registered instance and hands the outcome to the remote
 * configuration, whose load is started whether the check succeeds or not.
 */
#include "game/services/services_initializer.h"

#include "engine/core/log.h"
#include "game/config/remote_config.h"
#include "platform/cloud/remote_config_service.h"

void ServicesInitializer::OnCreated() {
  ZK_PersistentSingleton::OnCreated();
  // A duplicate is on its way out; only the registered one checks.
  if (&Instance() != this) return;
  engine::Ref<ServicesInitializer> self = this;
  platform::RemoteConfigService::Of(runtime()).CheckDependencies([self](platform::DependencyStatus status) {
    if (ServicesInitializer* initializer = self.get()) initializer->OnDependenciesChecked(status);
  });
}

void ServicesInitializer::OnDependenciesChecked(platform::DependencyStatus status) {
  // Stored before the load starts, because IsReady reads it and AnalyticHelper holds its queue
  // until IsReady is true.
  dependencyStatus = status;
  if (IsReady()) {
    RemoteConfig::Instance().InitRemoteConfig(true);
    return;
  }
  engine::log::Error(
      engine::Str("Could not resolve all cloud services dependencies: ", platform::DependencyStatusName(status)));
  // The failure path still calls this, with false, so start-up steps waiting on the configuration
  // are not tied to a successful check.
  RemoteConfig::Instance().InitRemoteConfig(false);
}
