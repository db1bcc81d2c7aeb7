#include "platform/cloud/embedded_remote_config_service.h"

#include "engine/runtime/runtime.h"

namespace platform {

EmbeddedRemoteConfigService::EmbeddedRemoteConfigService(engine::Runtime& runtime, ConfigValues values)
    : dispatcher_(runtime.dispatcher()), values_(std::move(values)) {}

ConfigValue EmbeddedRemoteConfigService::GetValue(std::string_view key) const {
  auto it = active_.find(key);
  return ConfigValue{it == active_.end() ? std::string() : it->second};
}

void EmbeddedRemoteConfigService::CheckDependencies(DependencyCallback done) {
  dispatcher_.Post([life = std::weak_ptr<char>(life_), done = std::move(done)] {
    if (life.lock() && done) done(DependencyStatus::Available);
  });
}

void EmbeddedRemoteConfigService::Fetch(double, FetchCallback done) {
  status_ = LastFetchStatus::Pending;
  dispatcher_.Post([this, life = std::weak_ptr<char>(life_), done = std::move(done)] {
    if (!life.lock()) return;
    status_ = LastFetchStatus::Success;
    fetchedOnce_ = true;
    if (done) done();
  });
}

}  // namespace platform
