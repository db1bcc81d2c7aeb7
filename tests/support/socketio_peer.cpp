/*
 * Runs a Node Socket.IO server as a child process and talks to it over two pipes: JSON commands go
 * to its stdin, JSON lines come back on its stdout. Spawn launches it and waits for its
 * "listening" line. Poll alone reads the output and files parsed objects in lines_, which Count
 * and Lines search. No background thread reads, so a wait has to keep calling Poll, and without
 * locks one thread should drive a peer.
 */
#include "tests/support/socketio_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/runtime/runtime.h"

extern char** environ;

namespace platform::testing {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kStartLimit{8000};
constexpr milliseconds kCommandLimit{5000};

}  // namespace

std::string TestPeersDir() {
  // A variable that is set but empty counts as unset and falls through to the compiled-in folder.
  if (const char* dir = std::getenv("PM_TEST_PEERS"); dir && *dir) return dir;
  return PM_TEST_PEERS_DIR;
}

SocketIoPeer::~SocketIoPeer() { Kill(); }

bool SocketIoPeer::Start(Options options) {
  options_ = std::move(options);
  return Spawn();
}

bool SocketIoPeer::Restart() {
  Kill();
  // Pins the port the last start reported; with the option still at 0, the new process could land
  // on another port and clients would lose it.
  options_.port = port_;
  return Spawn();
}

bool SocketIoPeer::Spawn() {
  // Lines of an earlier process must go first: an old "listening" line would end the wait below at
  // once.
  error_.clear();
  lines_.clear();
  partial_.clear();
  exited_ = false;
  // A write to a peer that died must come back as an error, not end the test.
  signal(SIGPIPE, SIG_IGN);

  const std::filesystem::path dir = TestPeersDir();
  const std::filesystem::path script = dir / "socketio_peer.js";
  if (!std::filesystem::exists(script)) {
    error_ = "no Socket.IO peer script at " + script.string() + " (PM_TEST_PEERS points elsewhere?)";
    return false;
  }
  if (!std::filesystem::exists(dir / "node_modules" / "socket.io")) {
    error_ = "the npm test peers are not installed in " + dir.string() +
             ": run `npm ci` there (./test does it, and installs node and npm)";
    return false;
  }

  int in[2];
  int out[2];
  // Close-on-exec keeps the parent's pipe ends out of the child; the dup2 copies on stdin and
  // stdout lose the flag and survive.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);

  std::vector<std::string> argv = {"node",   script.string(), "--port", std::to_string(options_.port),
                                   "--path", options_.path};
  argv.insert(argv.end(), options_.args.begin(), options_.args.end());
  std::vector<char*> raw;
  // These pointers reach into argv's strings, so argv must not change until the spawn is done.
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);

  // The error comes back as the return value, not in errno.
  const int spawned = posix_spawnp(&pid_, "node", &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // While the parent held this write end, read would never report end of file and exited_ would
  // stay false.
  close(out[1]);
  toPeer_ = in[1];
  fromPeer_ = out[0];
  if (spawned != 0) {
    pid_ = -1;
    CloseFds();
    error_ = std::string("cannot run node (") + std::strerror(spawned) +
             "): install Debian's nodejs and npm (./test does it)";
    return false;
  }

  const auto until = Clock::now() + kStartLimit;
  while (Count("listening") == 0 && !exited_ && Clock::now() < until) Poll(milliseconds(50));
  if (Count("listening") == 0) {
    error_ = exited_ ? "the Socket.IO peer exited before listening (its stderr is above)"
                     : "the Socket.IO peer did not report its port in time";
    Kill();
    return false;
  }
  port_ = Lines("listening").front()["port"].get<int>();
  return true;
}

void SocketIoPeer::Kill() {
  // Reaping leaves no zombie, and resetting pid_ makes a second Kill harmless. lines_ stays
  // readable afterwards.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  CloseFds();
}

void SocketIoPeer::Pause() {
  if (pid_ > 0) kill(pid_, SIGSTOP);
}

void SocketIoPeer::Resume() {
  if (pid_ > 0) kill(pid_, SIGCONT);
}

void SocketIoPeer::CloseFds() {
  if (toPeer_ >= 0) close(toPeer_);
  if (fromPeer_ >= 0) close(fromPeer_);
  toPeer_ = fromPeer_ = -1;
}

std::string SocketIoPeer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

bool SocketIoPeer::Command(const nlohmann::json& command) {
  if (toPeer_ < 0) return false;
  // Earlier acknowledgements stay in lines_, so success means growth: with 2 "ok" lines before, it
  // waits for a third.
  const int before = Count("ok");
  const std::string line = command.dump() + "\n";
  for (std::size_t sent = 0; sent < line.size();) {
    const ssize_t n = write(toPeer_, line.data() + sent, line.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  const auto until = Clock::now() + kCommandLimit;
  while (Count("ok") == before && !exited_ && Clock::now() < until) Poll(milliseconds(50));
  return Count("ok") > before;
}

void SocketIoPeer::Poll(milliseconds wait) {
  if (fromPeer_ < 0) {
    std::this_thread::sleep_for(wait);  // nothing to wait on, but callers rely on the pause
    return;
  }
  pollfd fd{fromPeer_, POLLIN, 0};
  int timeout = static_cast<int>(wait.count());
  char buffer[65536];
  while (poll(&fd, 1, timeout) > 0) {
    const ssize_t n = read(fromPeer_, buffer, sizeof buffer);
    if (n <= 0) {
      // A pipe at its end always polls as ready, so it is closed here; later calls just sleep.
      exited_ = true;
      close(fromPeer_);
      fromPeer_ = -1;
      return;
    }
    // A read may stop mid-line. From {"a":1}, a newline and {"b" the loop files the first object,
    // erases 8 characters and keeps {"b" for the next read.
    partial_.append(buffer, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
      // Bad JSON yields a discarded value instead of throwing, so stray text is dropped by the
      // object check, which value() in Count and Lines relies on.
      nlohmann::json line = nlohmann::json::parse(partial_.begin() + static_cast<std::ptrdiff_t>(start),
                                                  partial_.begin() + static_cast<std::ptrdiff_t>(end), nullptr,
                                                  /*allow_exceptions=*/false);
      if (line.is_object()) lines_.push_back(std::move(line));
    }
    partial_.erase(0, start);
    timeout = 0;  // take what is there, wait no more
  }
}

std::vector<nlohmann::json> SocketIoPeer::Lines(std::string_view type) const {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& line : lines_) {
    if (line.value("type", "") == type) out.push_back(line);
  }
  return out;
}

int SocketIoPeer::Count(std::string_view type) const {
  int n = 0;
  for (const nlohmann::json& line : lines_) n += line.value("type", "") == type ? 1 : 0;
  return n;
}

bool PumpUntil(engine::Runtime& runtime, const std::function<bool()>& done, SocketIoPeer* peer, milliseconds limit) {
  const auto until = Clock::now() + limit;
  for (;;) {
    // Ticks before testing, so even a zero limit gives one tick and one check. The step is fixed
    // at 1/60 s while the limit runs on real time.
    runtime.Tick(1.0 / 60.0);
    if (done()) return true;
    if (Clock::now() >= until) return false;
    if (peer) {
      peer->Poll(milliseconds(2));
    } else {
      std::this_thread::sleep_for(milliseconds(2));
    }
  }
}

}  // namespace platform::testing
