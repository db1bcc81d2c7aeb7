/*
 * Carries each log message from any thread to the registered sinks. Write turns the message into
 * one printable line, then hands it to the sinks in the order they were added, under the
 * registry's lock. AddSink and RemoveSink take the same lock, so the list cannot change during a
 * delivery. The registry holds plain pointers and owns no sink: a sink must be removed before it
 * is destroyed, as CaptureSink does for itself.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/console_text.h"
#include "engine/input/utf8.h"

namespace engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<LogSink*> sinks;
};

// Built on first use, so a sink may register during static initialisation. A static CaptureSink is
// destroyed before the registry, because its constructor completes after the registry's.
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

std::string Printable(std::string_view text) {
  // Nearly every line is plain ASCII: one scan, one copy.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
  if (plain) return std::string(text);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 16);
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte < 0x20 || byte == 0x7f) {
      switch (byte) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        // The two nibbles of the byte index kHex: 0x1b gives '1' and 'b', written as \x1b.
        default: out.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xf]);
      }
      text.remove_prefix(1);
      continue;
    }
    if (byte < 0x80) {
      out.push_back(static_cast<char>(byte));
      text.remove_prefix(1);
      continue;
    }
    const std::size_t length = utf8::CodePointLength(text);
    // Only one byte is dropped, so decoding can resume at the next well-formed character; each bad
    // byte gets its own mark.
    if (length == 0) {
      out += "\uFFFD";
      text.remove_prefix(1);
      continue;
    }
    // U+0080..U+009F: the C1 controls, CSI (U+009B) among them.
    const auto second = static_cast<unsigned char>(text[1]);
    if (length == 2 && byte == 0xc2 && second < 0xa0) {
      out.append("\\u00").append(1, kHex[second >> 4]).append(1, kHex[second & 0xf]);
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

namespace log {

void Write(LogLevel level, std::string_view message) {
  // Escaping happens before the lock is taken, which keeps the time under it short. The mutex is
  // not recursive, so a sink must not log from its own Write.
  const std::string line = Printable(message);
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  for (LogSink* sink : r.sinks) sink->Write(level, line);
}

void AddSink(LogSink* sink) {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  r.sinks.push_back(sink);
}

void RemoveSink(LogSink* sink) {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  // Takes out every entry for this sink and does nothing if there is none. Since Write holds the
  // lock while it delivers, no call into the sink is running once this returns.
  r.sinks.erase(std::remove(r.sinks.begin(), r.sinks.end(), sink), r.sinks.end());
}

}  // namespace log

namespace {

bool ColourOn(std::FILE* stream) {
  const char* noColour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  // An empty NO_COLOR counts as unset, and so does a missing TERM; then the terminal check
  // decides.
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
  // Output to a file or pipe is normally buffered; flushing makes each line appear at once and
  // survive a crash.
  std::fflush(out);
}

CaptureSink::CaptureSink() { log::AddSink(this); }
// Unregistering in the destructor's body comes before the members are destroyed, so no Write can
// reach a dead mutex_ or lines_.
CaptureSink::~CaptureSink() { log::RemoveSink(this); }

void CaptureSink::Write(LogLevel level, std::string_view message) {
  // The registry's lock covers only writers. This one also guards against Lines, Count and Clear,
  // which tests may call while other threads log.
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
