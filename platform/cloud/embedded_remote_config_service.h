#pragma once

#include <memory>
#include <vector>

#include "platform/cloud/remote_config_service.h"

namespace engine {
class Dispatcher;
class Runtime;
}  // namespace engine

namespace platform {

// The remote-configuration service of a deployment that names no server: it
// lives in-process, reports itself available and every fetch succeeds with no
// values of its own, so each configuration field keeps its built-in default.
// A default start thus takes the same path as a configured one (check, fetch,
// activate, services ready) instead of the failure path.
//
//   runtime.AddSystemAs<RemoteConfigService, EmbeddedRemoteConfigService>(runtime);
//
// Answers come in a later frame through the dispatcher, as a server's would.
class EmbeddedRemoteConfigService final : public RemoteConfigService {
 public:
  explicit EmbeddedRemoteConfigService(engine::Runtime& runtime);

  void CheckDependencies(DependencyCallback done) override;
  void Fetch(double cacheExpirySeconds, FetchCallback done) override;
  void Activate() override {}
  LastFetchStatus lastFetchStatus() const override { return status_; }
  // Always the empty text: the built-in value stands for every key.
  ConfigValue GetValue(std::string_view) const override { return {}; }

 private:
  engine::Dispatcher& dispatcher_;
  LastFetchStatus status_ = LastFetchStatus::Pending;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);  // posted answers check it
};

}  // namespace platform
