/*
 * Shows desktop notifications by starting notify-send as a child process for each one. The
 * constructor looks the program up once, Show spawns it and records its pid, and ReapFinished
 * collects the children that have ended, both at each Show and while the destructor waits.
 */
#include "platform/notifications/desktop_notifier.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* kAppName = "Pebblemoor";
// How long the game's exit waits for notify-send programs still running.
constexpr auto kExitWait = std::chrono::milliseconds(1000);

}  // namespace

std::string FindProgramOnPath(const std::string& program, const std::string& searchPath) {
  std::size_t start = 0;
  // For "/bin:/usr/bin" the entries end at 4 and 13, and start then becomes 14, past the size,
  // which ends the loop. The min below turns a missing colon (npos) into the end of the text.
  while (start <= searchPath.size()) {
    const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
    const std::string folder = searchPath.substr(start, end - start);
    // An empty entry means the current folder; a game should not run programs
    // from wherever it was started, so it is skipped.
    if (!folder.empty()) {
      const std::string candidate = folder + "/" + program;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return {};
}

NotifySendNotifier::NotifySendNotifier(const std::string& searchPath) {
  std::string path = searchPath;
  if (path.empty()) {
    if (const char* env = std::getenv("PATH")) path = env;
  }
  program_ = FindProgramOnPath("notify-send", path);
}

NotifySendNotifier::~NotifySendNotifier() {
  const auto deadline = std::chrono::steady_clock::now() + kExitWait;
  // Polls every 5 ms and leaves as soon as no child is left, so the full second passes only when
  // one hangs on.
  for (ReapFinished(); !running_.empty() && std::chrono::steady_clock::now() < deadline; ReapFinished()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void NotifySendNotifier::ReapFinished() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    // With WNOHANG, 0 means the child is still running and its pid stays listed. Its pid or -1
    // means there is nothing more to wait for.
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}

bool NotifySendNotifier::Show(const std::string& title, const std::string& body) {
  // Collecting here keeps ended children from piling up as zombies during a long run.
  ReapFinished();
  if (program_.empty()) return false;
  std::vector<std::string> args = {program_, std::string("--app-name=") + kAppName, "--", title, body};
  std::vector<char*> argv;
  // These pointers reach into the strings of args, so args must stay unchanged until the spawn
  // returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Its messages (a desktop without a notification daemon, say) are not the
  // game's output.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself instead of setting errno.
  if (rc != 0) {
    engine::log::Warning(engine::Str("Notifications: cannot start ", program_, " (error ", rc, ")"));
    return false;
  }
  running_.push_back(pid);
  return true;
}

}  // namespace platform
