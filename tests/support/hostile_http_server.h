#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

// A deliberately hostile HTTP server on 127.0.0.1 and a free port, for the
// clients' size and time bounds. It writes raw bytes, so it can break every
// rule a client leans on. Each path answers one way:
//   /endless         200, a chunked body that never ends
//   /endless-length  200, announcing a terabyte (Content-Length) and sending without end
//   /trickle         200, a small JSON object, headers and all, one byte every `trickleEvery`
//   /trickle-headers 200, then header lines one byte every `trickleEvery`, without end
//   /gzip-bomb       200, a gzip body of a few dozen KiB that inflates to `bombBytes`
//   /silent          reads the request and never answers
// Answers that never end stop when the client hangs up, which the server
// counts; the server itself stops (and lets every connection go) when it is
// destroyed.
class HostileHttpServer {
 public:
  struct Options {
    std::chrono::milliseconds trickleEvery{100};
    std::size_t bombBytes = 64u << 20;
  };

  HostileHttpServer() : HostileHttpServer(Options{}) {}
  explicit HostileHttpServer(Options options);
  ~HostileHttpServer();
  HostileHttpServer(const HostileHttpServer&) = delete;
  HostileHttpServer& operator=(const HostileHttpServer&) = delete;

  bool running() const { return port_ > 0; }
  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  // The compressed size of the bomb's body.
  std::size_t bombCompressedBytes() const { return bomb_.size(); }
  // Requests received, and answers the client hung up on before they ended
  // (every answer of the endless and trickling paths ends that way).
  int requests() const { return requests_; }
  int hungUp() const { return hungUp_; }

 private:
  void Accept();
  void Answer(int fd);
  // False once the client has hung up (or the server is stopping).
  bool Send(int fd, const std::string& bytes);
  bool Trickle(int fd, const std::string& bytes);

  const Options options_;
  std::string bomb_;
  int listener_ = -1;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::atomic<int> hungUp_{0};
  std::mutex mutex_;
  std::vector<int> connections_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

}  // namespace platform::testing
