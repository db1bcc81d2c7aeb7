#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace platform {

// Pops a notification up on the desktop the game runs on, when the desktop
// has a service for it. Optional: without one the caller just logs.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  // Whether there is a service to show notifications through.
  virtual bool available() const = 0;
  // Hands the notification over; false when it could not be (no service, or
  // it failed to start). Does not wait for it to be shown.
  [[nodiscard]] virtual bool Show(const std::string& title, const std::string& body) = 0;
  // What shows them, for the log ("notify-send").
  virtual std::string name() const = 0;
};

// The desktop's notify-send program, looked up on a search path (PATH by
// default) and started directly, never through a shell: the title and body
// go to it as separate arguments, after "--", so no text of theirs can act
// as an option or a command.
class NotifySendNotifier final : public DesktopNotifier {
 public:
  // `searchPath` is a PATH-style list of folders; empty: the PATH variable.
  explicit NotifySendNotifier(const std::string& searchPath = {});
  // Waits briefly for programs still running (they normally end at once),
  // then leaves the rest to the system.
  ~NotifySendNotifier() override;
  NotifySendNotifier(const NotifySendNotifier&) = delete;
  NotifySendNotifier& operator=(const NotifySendNotifier&) = delete;

  bool available() const override { return !program_.empty(); }
  [[nodiscard]] bool Show(const std::string& title, const std::string& body) override;
  std::string name() const override { return "notify-send"; }

 private:
  void ReapFinished();

  std::string program_;  // full path, empty when not found
  std::vector<pid_t> running_;
};

// The first executable `program` in the folders of `searchPath` (a PATH-style
// list), or "".
std::string FindProgramOnPath(const std::string& program, const std::string& searchPath);

}  // namespace platform
