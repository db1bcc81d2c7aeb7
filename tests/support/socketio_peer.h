#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

namespace platform::testing {

// The npm Socket.IO server of tests/peers/socketio_peer.js, run as a child
// process on 127.0.0.1. It prints what it sees as JSON lines (kept here, read
// by Poll) and takes commands (Command); the script's header lists both.
//
//   SocketIoPeer peer;
//   ASSERT_TRUE(peer.Start({.path = "/publish/"})) << peer.error();
//   SocketIoClient client(rt, peer.Url(), {.path = "/publish/"});
//   ASSERT_TRUE(PumpUntil(rt, [&] { return peer.Count("connection") == 1; }, &peer));
//   peer.Command({{"cmd", "emit"}, {"event", "hi"}, {"args", {1}}});
class SocketIoPeer {
 public:
  struct Options {
    std::string path = "/socket.io/";
    int port = 0;  // 0: any free port
    // More options of the script: "--echo", "NAME", "--quiet", "--ping-interval", "50", ...
    std::vector<std::string> args = {};
  };

  SocketIoPeer() = default;
  // Kills the process.
  ~SocketIoPeer();
  SocketIoPeer(const SocketIoPeer&) = delete;
  SocketIoPeer& operator=(const SocketIoPeer&) = delete;

  // Starts node and waits (a few seconds at most) until it listens. False, with
  // error() saying why, when node, the npm packages or the server fail.
  [[nodiscard]] bool Start(Options options);
  // Starts again after Kill, with the same options and on the same port.
  [[nodiscard]] bool Restart();
  // SIGKILL: the server vanishes without a word to its clients.
  void Kill();
  // SIGSTOP and SIGCONT: a server that falls silent, then wakes.
  void Pause();
  void Resume();

  const std::string& error() const { return error_; }
  int port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string Url() const;

  // Sends one command and waits (bounded) until the peer says it took effect.
  [[nodiscard]] bool Command(const nlohmann::json& command);
  // Reads what the peer printed, waiting at most `wait` for something to arrive.
  void Poll(std::chrono::milliseconds wait);
  // Every line printed so far with this "type", in order.
  std::vector<nlohmann::json> Lines(std::string_view type) const;
  int Count(std::string_view type) const;

 private:
  bool Spawn();
  void CloseFds();

  Options options_;
  std::string error_;
  pid_t pid_ = -1;
  int toPeer_ = -1;
  int fromPeer_ = -1;
  int port_ = 0;
  bool exited_ = false;
  std::string partial_;
  std::vector<nlohmann::json> lines_;
};

// The folder of the npm test peers: $PM_TEST_PEERS, else tests/peers in this
// source tree.
std::string TestPeersDir();

// Ticks the runtime (delivering what the network posted) until `done` holds or
// `limit` of real time has passed; returns done(). Between ticks it waits a
// millisecond or two on the peer's output, or plainly when there is no peer.
bool PumpUntil(engine::Runtime& runtime, const std::function<bool()>& done, SocketIoPeer* peer = nullptr,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

}  // namespace platform::testing
