#pragma once

#include <cstddef>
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

// An event is about 120 bytes and a level logs a dozen: 8 MiB holds some
// five thousand levels, and the file and its older copy stay below 16 MiB
// however long the game is played.
inline constexpr std::size_t kEventsFileRotateBytes = 8u << 20;

struct LocalAnalyticsOptions {
  // Holds the events file and the installation id.
  std::string dataFolder = ".";
  // Empty: events stay on the device.
  std::string url;
  // The events file's size at which it becomes the older file.
  std::size_t rotateBytes = kEventsFileRotateBytes;
};

// The analytics service of a desktop: every event is one JSON object on its
// own line of `analytics.jsonl` in the data folder,
//   {"name":"game_start","parameters":{"level":4},"time":"2024-05-01T12:00:00.250Z"}
// written before LogEvent returns (time is UTC wall-clock). With a URL the same
// object is also POSTed there from a worker thread; a down or slow endpoint
// costs the file nothing.
//
// Each line is appended whole or not at all: a write the disk cannot take is
// undone, reported once (until a write succeeds again) and the game goes on;
// a line left cut by an earlier run is never joined. When the file reaches
// `rotateBytes` it becomes `analytics.jsonl.1`, replacing the older one.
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
  // Opens the events file for appending (when it is not open yet); false when
  // it cannot be opened.
  [[nodiscard]] bool OpenFile();
  void CloseFile();
  // Moves the full file to its ".1" name; the next write starts a new file.
  void Rotate();
  // Reports a failed write once per run of failures.
  void Failed(const std::string& why);
  [[nodiscard]] std::optional<std::string> ReadOrCreateInstanceId();

  engine::Dispatcher& dispatcher_;
  const LocalAnalyticsOptions options_;
  int fd_ = -1;
  std::size_t fileBytes_ = 0;
  // The open file does not end with a line end (an earlier run was cut off).
  bool cutLine_ = false;
  bool failing_ = false;
  std::optional<std::string> instanceId_;
  std::unique_ptr<AnalyticsPoster> poster_;
};

}  // namespace platform
