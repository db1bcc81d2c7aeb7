#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/analytics_poster.h"
#include "platform/analytics/analytics_service.h"

namespace engine {
class Dispatcher;
class Runtime;
}  // namespace engine

namespace platform {

struct LocalAnalyticsOptions {
  // Holds the events file and the installation id.
  std::string dataFolder = ".";
  // Empty: events stay on the device.
  std::string url;
};

// The analytics service of a desktop: every event is one JSON object on its
// own line of `analytics.jsonl` in the data folder,
//   {"name":"game_start","parameters":{"level":4},"time":"2024-05-01T12:00:00.250Z"}
// written before LogEvent returns (time is UTC wall-clock). With a URL the same
// object is also POSTed there from a worker thread; a down or slow endpoint
// costs the file nothing. A file that cannot be written is reported once and
// the game goes on without it.
//
// The app-instance id is made once per installation and kept in the file
// `app_instance_id` beside the events.
class LocalAnalyticsService final : public AnalyticsService {
 public:
  LocalAnalyticsService(engine::Runtime& runtime, LocalAnalyticsOptions options);
  ~LocalAnalyticsService() override;

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void GetAppInstanceId(InstanceIdCallback answer) override;

  std::string eventsFilePath() const;

 private:
  void WriteLine(const std::string& line);
  [[nodiscard]] std::optional<std::string> ReadOrCreateInstanceId();

  engine::Dispatcher& dispatcher_;
  const LocalAnalyticsOptions options_;
  std::ofstream file_;
  bool fileFailed_ = false;
  std::optional<std::string> instanceId_;
  std::unique_ptr<AnalyticsPoster> poster_;
};

}  // namespace platform
