#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/runtime.h"
#include "platform/cloud/remote_config_service.h"

namespace game_testing {

// A remote-configuration service scripted by the test. A fetch ends in the
// next frame with `nextStatus` (fetched := `served` on success), or stays in
// flight while `holdFetches` is set until EndHeldFetches.
class FakeRemoteConfigService final : public platform::RemoteConfigService {
 public:
  std::map<std::string, std::string> served;
  platform::LastFetchStatus nextStatus = platform::LastFetchStatus::Success;
  bool holdFetches = false;
  // What earlier runs activated; GetValue reads it.
  std::map<std::string, std::string> active;
  int fetchRequests = 0;
  double lastCacheExpiry = -1.0;

  explicit FakeRemoteConfigService(engine::Runtime& rt) : rt_(rt) {}

  void CheckDependencies(DependencyCallback done) override {
    rt_.dispatcher().Post([done = std::move(done)] { done(platform::DependencyStatus::Available); });
  }
  void Fetch(double cacheExpirySeconds, FetchCallback done) override {
    ++fetchRequests;
    lastCacheExpiry = cacheExpirySeconds;
    status_ = platform::LastFetchStatus::Pending;
    if (holdFetches) {
      held_.push_back(std::move(done));
      return;
    }
    rt_.dispatcher().Post([this, done = std::move(done)] { End(done, nextStatus); });
  }
  // Ends every held fetch with `status` (Pending: the task ends while the
  // service still reports the fetch in flight).
  void EndHeldFetches(platform::LastFetchStatus status) {
    std::vector<FetchCallback> held;
    held.swap(held_);
    for (FetchCallback& done : held) End(done, status);
  }
  void Activate() override { active = fetched_; }
  platform::LastFetchStatus lastFetchStatus() const override { return status_; }
  platform::ConfigValue GetValue(std::string_view key) const override {
    auto it = active.find(std::string(key));
    return {it == active.end() ? std::string() : it->second};
  }
  platform::ConfigValues FetchedValues() const override { return {fetched_.begin(), fetched_.end()}; }

 private:
  void End(const FetchCallback& done, platform::LastFetchStatus status) {
    status_ = status;
    if (status == platform::LastFetchStatus::Success) fetched_ = served;
    done();
  }

  engine::Runtime& rt_;
  platform::LastFetchStatus status_ = platform::LastFetchStatus::Pending;
  std::map<std::string, std::string> fetched_;
  std::vector<FetchCallback> held_;
};

}  // namespace game_testing
