#include "platform/cloud/embedded_remote_config_service.h"

#include "engine/runtime/runtime.h"

namespace platform {

EmbeddedRemoteConfigService::EmbeddedRemoteConfigService(engine::Runtime& runtime)
    : dispatcher_(runtime.dispatcher()) {}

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
    if (done) done();
  });
}

}  // namespace platform
