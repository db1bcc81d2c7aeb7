#pragma once

#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The engine's log: three severities, any number of sinks.
//
//   engine::log::Info("Connected");
//   engine::log::Warning(engine::Str("bad value ", v));
//   engine::CaptureSink capture;   // tests: everything logged while it lives
namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;
};

namespace log {

// Writes to every registered sink. Safe from any thread; sinks are called under
// one lock, so they need no locking of their own. Log lines quote text from
// outside (server messages, file contents, names): every sink receives the
// message as Printable made it, so one message is always one line.
void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);

}  // namespace log

// The text as one printable line: control characters (C0, DEL and C1, which
// can forge lines or move, clear and recolour a terminal) written as escapes
// ("\n", "\t", "\r", "\x1b", "\u009b"), and bytes that are not well-formed UTF-8
// replaced by U+FFFD. Printable text comes back unchanged.
std::string Printable(std::string_view text);

// Concatenates anything streamable into one string: Str("x = ", 3).
template <class... Args>
std::string Str(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

// Prints each line as "[level] message": info to stdout, warnings and errors to
// stderr. The message's colour markup is coloured where the stream is a
// terminal (unless NO_COLOR is set or TERM is "dumb") and left out elsewhere,
// and its control characters are escaped (ConsoleText).
class ConsoleSink final : public LogSink {
 public:
  ConsoleSink();
  void Write(LogLevel level, std::string_view message) override;

 private:
  bool colourOut_ = false;
  bool colourErr_ = false;
};

// Records every line written while it is registered (from construction to
// destruction), for tests to inspect.
class CaptureSink final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  CaptureSink();
  ~CaptureSink() override;
  CaptureSink(const CaptureSink&) = delete;
  CaptureSink& operator=(const CaptureSink&) = delete;

  void Write(LogLevel level, std::string_view message) override;

  std::vector<Line> Lines() const;
  // Number of lines that contain `fragment`, at any level or at `level`.
  int Count(std::string_view fragment) const;
  int Count(LogLevel level, std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace engine
