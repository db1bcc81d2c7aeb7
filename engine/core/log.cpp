#include "engine/core/log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/console_text.h"

namespace engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<LogSink*> sinks;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

namespace log {

void Write(LogLevel level, std::string_view message) {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  for (LogSink* sink : r.sinks) sink->Write(level, message);
}

void AddSink(LogSink* sink) {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  r.sinks.push_back(sink);
}

void RemoveSink(LogSink* sink) {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  r.sinks.erase(std::remove(r.sinks.begin(), r.sinks.end(), sink), r.sinks.end());
}

}  // namespace log

namespace {

bool ColourOn(std::FILE* stream) {
  const char* noColour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  if ((noColour && *noColour) || (term && std::string_view(term) == "dumb")) return false;
  return ::isatty(::fileno(stream)) == 1;
}

}  // namespace

ConsoleSink::ConsoleSink() : colourOut_(ColourOn(stdout)), colourErr_(ColourOn(stderr)) {}

void ConsoleSink::Write(LogLevel level, std::string_view message) {
  const bool info = level == LogLevel::Info;
  std::FILE* out = info ? stdout : stderr;
  const std::string text = ConsoleText(message, info ? colourOut_ : colourErr_);
  std::fprintf(out, "[%s] %s\n", LogLevelName(level), text.c_str());
  std::fflush(out);
}

CaptureSink::CaptureSink() { log::AddSink(this); }
CaptureSink::~CaptureSink() { log::RemoveSink(this); }

void CaptureSink::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(message)});
}

std::vector<CaptureSink::Line> CaptureSink::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int CaptureSink::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Line& l) { return l.text.find(fragment) != std::string::npos; }));
}

int CaptureSink::Count(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  }));
}

void CaptureSink::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
