#pragma once

#include <memory>
#include <vector>

#include "platform/cloud/config_answer.h"
#include "platform/cloud/remote_config_service.h"

namespace engine {
class Dispatcher;
class Runtime;
}  // namespace engine

namespace platform {

// The remote-configuration service of a deployment that names no server: it
// lives in-process, reports itself available and every fetch succeeds. With
// no values of its own each configuration field keeps its built-in default; a
// tool that plays or checks a remote-values file gives it that file's values,
// which then go through the same fetch, activation and key walk as a
// server's. A default start thus takes the same path as a configured one
// (check, fetch, activate, services ready) instead of the failure path.
//
//   runtime.AddSystemAs<RemoteConfigService, EmbeddedRemoteConfigService>(runtime);
//   runtime.AddSystemAs<RemoteConfigService, EmbeddedRemoteConfigService>(runtime, valuesFromAFile);
//
// Answers come in a later frame through the dispatcher, as a server's would.
class EmbeddedRemoteConfigService final : public RemoteConfigService {
 public:
  explicit EmbeddedRemoteConfigService(engine::Runtime& runtime, ConfigValues values = {});

  void CheckDependencies(DependencyCallback done) override;
  void Fetch(double cacheExpirySeconds, FetchCallback done) override;
  void Activate() override { active_ = values_; }
  LastFetchStatus lastFetchStatus() const override { return status_; }
  // The active value under the key; the empty text when there is none.
  ConfigValue GetValue(std::string_view key) const override;
  ConfigValues FetchedValues() const override { return fetchedOnce_ ? values_ : ConfigValues{}; }

 private:
  engine::Dispatcher& dispatcher_;
  ConfigValues values_;
  ConfigValues active_;
  LastFetchStatus status_ = LastFetchStatus::Pending;
  bool fetchedOnce_ = false;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);  // posted answers check it
};

}  // namespace platform
