#include "platform/analytics/local_analytics_service.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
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
  // The remainder is the part below one second: 1714564800250 gives 250. Both parts of the text
  // come from the same now, so they cannot disagree around a second's change.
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
  // AnalyticsPoster needs a URL that parses, so this is settled before one is made and its worker
  // thread starts.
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

LocalAnalyticsService::~LocalAnalyticsService() { CloseFile(); }

std::string LocalAnalyticsService::eventsFilePath() const { return options_.dataFolder + "/" + kEventsFile; }

void LocalAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // dump() replaces invalid UTF-8 rather than throwing: a bad byte in a
  // parameter must not cost the event.
  const std::string line = EventObject(name, parameters).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  WriteLine(line);
  if (poster_) poster_->Post(line);
}

bool LocalAnalyticsService::OpenFile() {
  if (fd_ >= 0) return true;
  fd_ = ::open(eventsFilePath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  struct stat info {};
  fileBytes_ = ::fstat(fd_, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
  cutLine_ = false;
  if (fileBytes_ > 0) {
    const int reader = ::open(eventsFilePath().c_str(), O_RDONLY | O_CLOEXEC);
    char last = '\n';
    if (reader >= 0 && ::pread(reader, &last, 1, static_cast<off_t>(fileBytes_ - 1)) == 1) cutLine_ = last != '\n';
    if (reader >= 0) ::close(reader);
  }
  return true;
}

void LocalAnalyticsService::CloseFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void LocalAnalyticsService::Rotate() {
  CloseFile();
  std::error_code ec;
  std::filesystem::rename(eventsFilePath(), eventsFilePath() + ".1", ec);
  if (ec) Failed("cannot rotate it (" + ec.message() + ")");
}

void LocalAnalyticsService::Failed(const std::string& why) {
  if (!failing_) {
    engine::log::Error(engine::Str("analytics: cannot write '", eventsFilePath(), "' (", why,
                                   "); events are not kept on this device until it can be written again"));
  }
  failing_ = true;
}

void LocalAnalyticsService::WriteLine(const std::string& line) {
  if (!OpenFile()) return Failed(std::strerror(errno));
  // One write of the whole line, so a killed process leaves it whole or not
  // at all (the kernel finishes a write it has begun).
  if (fileBytes_ > 0 && fileBytes_ + line.size() + 2 > options_.rotateBytes) {
    Rotate();
    if (!OpenFile()) return Failed(std::strerror(errno));
  }
  std::string record;
  record.reserve(line.size() + 2);
  if (cutLine_) record.push_back('\n');
  record.append(line).push_back('\n');
  const ssize_t written = ::write(fd_, record.data(), record.size());
  if (written == static_cast<ssize_t>(record.size())) {
    fileBytes_ += record.size();
    cutLine_ = false;
    failing_ = false;
    return;
  }
  const std::string why = written < 0 ? std::strerror(errno) : "the disk is full";
  // A part of the line may have reached the file: cut it off again, so the
  // next event does not join it. Should that fail too, the next event starts a
  // line of its own.
  if (written > 0 && ::ftruncate(fd_, static_cast<off_t>(fileBytes_)) != 0) {
    fileBytes_ += static_cast<std::size_t>(written);
    cutLine_ = true;
  }
  Failed(why);
}

void LocalAnalyticsService::GetAppInstanceId(InstanceIdCallback answer) {
  // A found id is reused; a failed attempt leaves instanceId_ empty, so the next call tries again.
  if (!instanceId_) instanceId_ = ReadOrCreateInstanceId();
  // The callback and the id are captured by value, so the posted answer does not depend on this
  // service still existing when it runs.
  dispatcher_.Post([answer = std::move(answer), id = instanceId_] {
    if (answer) answer(id);
  });
}

std::optional<std::string> LocalAnalyticsService::ReadOrCreateInstanceId() {
  return ReadOrCreateInstallationId(options_.dataFolder + "/" + kInstanceIdFile, false, "an app-instance id");
}

}  // namespace platform
