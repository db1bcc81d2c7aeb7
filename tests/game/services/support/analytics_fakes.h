#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "platform/analytics/analytics_service.h"
#include "platform/cloud/remote_config_service.h"

namespace game_testing {

// An analytics service that keeps what it is sent. With `failOn` set, an
// event of that name throws, as a broken client would.
class RecordingAnalytics final : public platform::AnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<platform::AnalyticsParameter> parameters;
  };
  std::vector<Event> sent;
  std::string failOn;
  int instanceIdRequests = 0;

  void LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) override {
    if (name == failOn) throw std::runtime_error("the analytics client broke");
    sent.push_back({name, parameters});
  }
  void GetAppInstanceId(InstanceIdCallback answer) override {
    ++instanceIdRequests;
    if (answer) answer(std::string("instance"));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Event& e : sent) names.push_back(e.name);
    return names;
  }
};

// A cloud service whose dependency check answers when the test says, with
// the status it says.
class ScriptedCloud final : public platform::RemoteConfigService {
 public:
  int fetchRequests = 0;

  bool checked() const { return static_cast<bool>(pending_); }
  void Answer(platform::DependencyStatus status) {
    DependencyCallback done = std::move(pending_);
    pending_ = nullptr;
    if (done) done(status);
  }

  void CheckDependencies(DependencyCallback done) override { pending_ = std::move(done); }
  void Fetch(double, FetchCallback) override { ++fetchRequests; }
  void Activate() override {}
  platform::LastFetchStatus lastFetchStatus() const override { return platform::LastFetchStatus::Pending; }
  platform::ConfigValue GetValue(std::string_view) const override { return {}; }
  platform::ConfigValues FetchedValues() const override { return {}; }

 private:
  DependencyCallback pending_;
};

}  // namespace game_testing
