#include "platform/analytics/local_analytics_service.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/cloud/http_url.h"
#include "platform/device/installation_id.h"

namespace platform {

namespace {

constexpr const char* kEventsFile = "analytics.jsonl";
constexpr const char* kInstanceIdFile = "app_instance_id";

// "2024-05-01T12:00:00.250Z"
std::string UtcNowText() {
  const auto now = std::chrono::system_clock::now();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm t{};
  gmtime_r(&seconds, &t);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &t);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
  return text;
}

nlohmann::ordered_json EventObject(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    const std::string& key = parameter.first;
    std::visit([&params, &key](const auto& v) { params[key] = v; }, parameter.second);
  }
  nlohmann::ordered_json event;
  event["name"] = name;
  event["parameters"] = std::move(params);
  event["time"] = UtcNowText();
  return event;
}

std::unique_ptr<AnalyticsPoster> MakePoster(const std::string& url) {
  if (url.empty()) return nullptr;
  if (!ParseHttpUrl(url)) {
    engine::log::Warning(
        engine::Str("analytics: '", UrlForLog(url), "' is not a plain http(s) URL; events stay on the device"));
    return nullptr;
  }
  AnalyticsPosterOptions options;
  options.url = url;
  return std::make_unique<AnalyticsPoster>(std::move(options));
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(engine::Runtime& runtime, LocalAnalyticsOptions options)
    : dispatcher_(runtime.dispatcher()), options_(std::move(options)), poster_(MakePoster(options_.url)) {}

LocalAnalyticsService::~LocalAnalyticsService() = default;

std::string LocalAnalyticsService::eventsFilePath() const { return options_.dataFolder + "/" + kEventsFile; }

void LocalAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // dump() replaces invalid UTF-8 rather than throwing: a bad byte in a
  // parameter must not cost the event.
  const std::string line = EventObject(name, parameters).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  WriteLine(line);
  if (poster_) poster_->Post(line);
}

void LocalAnalyticsService::WriteLine(const std::string& line) {
  if (fileFailed_) return;
  if (!file_.is_open()) file_.open(eventsFilePath(), std::ios::app);
  if (file_.is_open()) {
    // Flushed per event: a killed process keeps everything logged so far.
    file_ << line << '\n';
    file_.flush();
  }
  if (!file_.is_open() || !file_) {
    engine::log::Error(
        engine::Str("analytics: cannot write '", eventsFilePath(), "'; events are not kept on this device"));
    fileFailed_ = true;
    file_.close();
  }
}

void LocalAnalyticsService::GetAppInstanceId(InstanceIdCallback answer) {
  if (!instanceId_) instanceId_ = ReadOrCreateInstanceId();
  dispatcher_.Post([answer = std::move(answer), id = instanceId_] {
    if (answer) answer(id);
  });
}

std::optional<std::string> LocalAnalyticsService::ReadOrCreateInstanceId() {
  return ReadOrCreateInstallationId(options_.dataFolder + "/" + kInstanceIdFile, false, "an app-instance id");
}

}  // namespace platform
