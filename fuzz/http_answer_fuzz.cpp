// HTTP answers as the game's clients see them: the input is the whole answer
// (status line, headers, body, in any encoding it claims), written raw by a
// server on loopback to the request pool, whose answer then goes through the
// remote configuration's reader. However the answer is broken, the request
// ends within its bounds: a body no larger than its cap, an outcome with a
// reason, and no more time than its deadline allows.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "platform/cloud/config_answer.h"
#include "platform/web/http_pool.h"

namespace {

constexpr std::size_t kMaxBytes = 64 * 1024;

// One answer at a time: the next connection is sent `answer`, then closed.
struct Server {
  int listener = -1;
  int port = 0;
  std::mutex mutex;
  std::condition_variable changed;
  std::string answer;
  bool ready = false;

  Server() {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      std::abort();
    }
    port = ntohs(address.sin_port);
    std::thread([this] { Serve(); }).detach();
  }

  void Serve() {
    for (;;) {
      const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::string request;
      char buffer[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      std::string bytes;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return ready; });
        bytes = answer;
      }
      for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      ::close(fd);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Server server;
  static platform::HttpPool pool(1);
  {
    std::lock_guard lock(server.mutex);
    server.answer.assign(reinterpret_cast<const char*>(data), size);
    server.ready = true;
  }
  server.changed.notify_all();

  std::mutex mutex;
  std::condition_variable done;
  bool answered = false;
  platform::HttpAnswer answer;
  platform::HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(server.port) + "/config";
  request.limits = {.deadline = std::chrono::milliseconds(500), .maxBytes = kMaxBytes};
  pool.Start(std::move(request), [&](platform::HttpAnswer a) {
    std::lock_guard lock(mutex);
    answer = std::move(a);
    answered = true;
    done.notify_all();
  });
  {
    std::unique_lock lock(mutex);
    // The deadline, and the pool's own grace, bound every answer.
    if (!done.wait_for(lock, std::chrono::seconds(5), [&] { return answered; })) std::abort();
  }
  if (answer.body.size() > kMaxBytes) std::abort();
  if (answer.outcome != platform::HttpAnswer::Outcome::Answered && answer.error.empty()) std::abort();
  std::string why;
  (void)platform::ReadConfigAnswer(answer.body, &why);
  return 0;
}
