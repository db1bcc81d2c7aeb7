#include "platform/cloud/remote_config_service.h"

#include "engine/runtime/runtime.h"
#include "platform/cloud/embedded_remote_config_service.h"
#include "platform/cloud/http_remote_config_service.h"
#include "platform/settings/deployment.h"

namespace platform {

RemoteConfigService& RemoteConfigService::Of(engine::Runtime& runtime) {
  if (auto* service = runtime.FindSystem<RemoteConfigService>()) return *service;
  return runtime.InstallSystemAs<RemoteConfigService>(Make(runtime));
}

std::unique_ptr<RemoteConfigService> RemoteConfigService::Make(engine::Runtime& runtime) {
  HttpRemoteConfigOptions options;
  options.url = Deployment::Of(runtime).settings.remoteConfigUrl;
  if (options.url.empty()) return std::make_unique<EmbeddedRemoteConfigService>(runtime);
  return std::make_unique<HttpRemoteConfigService>(runtime, std::move(options));
}

}  // namespace platform
