#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/runtime/runtime.h"

namespace platform_testing {

// A real HTTP server on 127.0.0.1 and a free port, for the remote-config
// service to talk to. Routes:
//   /config     200, the body set with Serve (a JSON object by default)
//   /error      500
//   /malformed  200, a body that is not JSON
//   /array      200, a JSON array
//   /slow       200 after `slowDelay`, the served body
class CloudConfigServer {
 public:
  std::chrono::milliseconds slowDelay{400};

  CloudConfigServer() {
    server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      Serve(res);
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      std::this_thread::sleep_for(slowDelay);
      Serve(res);
    });
    server_.Get("/error", [this](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      res.status = 500;
      res.set_content("{\"error\":\"boom\"}", "application/json");
    });
    server_.Get("/malformed", [this](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      res.set_content("{\"Minor\": 4,", "application/json");
    });
    server_.Get("/array", [this](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      res.set_content("[1, 2]", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~CloudConfigServer() {
    server_.stop();
    thread_.join();
  }
  CloudConfigServer(const CloudConfigServer&) = delete;
  CloudConfigServer& operator=(const CloudConfigServer&) = delete;

  bool running() const { return server_.is_running(); }
  std::string Url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
  }
  void Serve(std::string body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
  }
  // Requests received so far, on every route (counted as they arrive).
  int requests() const { return requests_; }

 private:
  void Serve(httplib::Response& res) {
    std::lock_guard lock(mutex_);
    res.set_content(body_, "application/json");
  }

  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::string body_ = "{}";
  std::atomic<int> requests_{0};
};

// A port on 127.0.0.1 that nothing listens on: bound (never listened on),
// then closed again.
inline int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

// Ticks frames until `done` holds, for at most `limit` of real time: the
// answer comes from a real server, so it takes real time to arrive.
inline bool TickUntil(engine::Runtime& rt, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    rt.Tick(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace platform_testing
