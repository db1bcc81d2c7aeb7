#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// An event parameter's value as the analytics service takes it.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;
using AnalyticsParameter = std::pair<std::string, AnalyticsValue>;

// The cloud analytics service: named events with parameters, and the id of
// this app installation. Main thread only; nothing here waits on the network.
//
//   auto& analytics = platform::AnalyticsService::Of(runtime);
//   analytics.LogEvent("game_start", {{"level", std::int64_t{4}}});
//   analytics.GetAppInstanceId([](const std::optional<std::string>& id) { ... });
class AnalyticsService : public engine::EngineSystem {
 public:
  using InstanceIdCallback = std::function<void(const std::optional<std::string>& id)>;

  // The runtime's service; when none is installed, the local service (the
  // events file in the data folder, plus the deployment's analyticsUrl) is
  // installed and returned.
  static AnalyticsService& Of(engine::Runtime& runtime);

  // Records one event, parameters in the given order.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  // Answers on the main thread in a later frame; absent when this
  // installation cannot keep an id.
  virtual void GetAppInstanceId(InstanceIdCallback answer) = 0;
};

}  // namespace platform
