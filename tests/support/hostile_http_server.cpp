/*
 * An HTTP server on the loopback address that answers badly on purpose: bodies without end, bytes
 * that drip, a tiny gzip body that inflates hugely, or silence. One thread accepts, and each
 * connection gets its own thread in Answer, which picks the behaviour by path and writes through
 * Send or Trickle. The unending answers stop when the client hangs up, which is counted, or when
 * the destructor sets `stopping_` and shuts the sockets down. `mutex_` guards the list of open
 * connections that the destructor walks.
 */
#include "tests/support/hostile_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>

namespace platform::testing {

namespace {

// Has no closing blank line, so each user adds its own length or encoding headers and then ends
// the head.
constexpr const char* kJsonHead = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";

// `bytes` spaces, gzip-compressed: a body a hundred times smaller than it
// inflates to.
std::string GzipOfSpaces(std::size_t bytes) {
  z_stream z{};
  // Adding 16 to the window bits of 15 makes zlib write a gzip wrapper.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  const std::string block(1u << 20, ' ');
  std::string out;
  char buffer[64 * 1024];
  // For 2.5 MiB the passes take 1, 1 and 0.5 MiB, the last with Z_FINISH. Zero bytes still get one
  // finishing pass, which gives a valid empty stream.
  for (std::size_t left = bytes;;) {
    const std::size_t take = std::min(left, block.size());
    left -= take;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
    z.avail_in = static_cast<uInt>(take);
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    // A completely filled buffer may mean more output is waiting, so deflate runs again until it
    // leaves room.
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      deflate(&z, flush);
      out.append(buffer, sizeof buffer - z.avail_out);
    } while (z.avail_out == 0);
    if (flush == Z_FINISH) break;
  }
  deflateEnd(&z);
  return out;
}

}  // namespace

HostileHttpServer::HostileHttpServer(Options options) : options_(options), bomb_(GzipOfSpaces(options.bombBytes)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  // The port stays zero, so the system picks a free one and getsockname reads it back after the
  // bind.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return;
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { Accept(); });
}

HostileHttpServer::~HostileHttpServer() {
  // Set before the shutdown, so the accept loop finds it when it wakes. Once the acceptor is
  // joined, no connection or thread can be added.
  stopping_ = true;
  if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  {
    std::lock_guard lock(mutex_);
    // Wakes threads blocked on their sockets, which close the descriptors themselves. The lock
    // must be released before the joins, because Answer takes it on its way out.
    for (int fd : connections_) ::shutdown(fd, SHUT_RDWR);
  }
  for (std::thread& t : threads_) t.join();
  if (listener_ >= 0) ::close(listener_);
}

std::string HostileHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HostileHttpServer::Accept() {
  for (;;) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0 || stopping_) {
      if (fd >= 0) ::close(fd);
      return;
    }
    std::lock_guard lock(mutex_);
    // Listed before its thread starts, so that Answer finds the entry when it removes it.
    connections_.push_back(fd);
    threads_.emplace_back([this, fd] { Answer(fd); });
  }
}

bool HostileHttpServer::Send(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    if (stopping_) return false;
    // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection into
    // an error instead of a SIGPIPE that would end the process.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) {
      ++hungUp_;
      return false;
    }
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

bool HostileHttpServer::Trickle(int fd, const std::string& bytes) {
  for (const char c : bytes) {
    if (!Send(fd, std::string(1, c))) return false;
    // Waits the interval, or less once the client hangs up.
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    if (::poll(&p, 1, static_cast<int>(options_.trickleEvery.count())) > 0 && (p.revents & (POLLRDHUP | POLLHUP))) {
      ++hungUp_;
      return false;
    }
  }
  return true;
}

void HostileHttpServer::Answer(int fd) {
  // The request head: its first line names the path.
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 64 * 1024) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  ++requests_;
  // In "GET /silent HTTP/1.1" the path starts at 4 and ends before the space at 11. Without a
  // space, npos + 1 wraps to 0 and the whole text becomes the path, which gets the 404.
  const std::size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);

  if (path == "/endless" || path == "/endless-length") {
    const bool chunked = path == "/endless";
    std::string head = kJsonHead;
    head += chunked ? "Transfer-Encoding: chunked\r\n\r\n" : "Content-Length: 1000000000000\r\n\r\n";
    const std::string piece(64 * 1024, ' ');
    // Chunk sizes are hexadecimal: 10000 is 65536, the length of `piece`.
    const std::string chunk = "10000\r\n" + piece + "\r\n";
    // An opening brace followed by spaces remains the start of valid JSON, so the content gives a
    // parser no reason to stop early.
    if (Send(fd, head + (chunked ? "1\r\n{\r\n" : "{"))) {
      while (Send(fd, chunked ? chunk : piece)) {
      }
    }
  } else if (path == "/trickle") {
    const std::string body = R"({"Minor": "12"})";
    Trickle(fd, std::string(kJsonHead) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  } else if (path == "/trickle-headers") {
    if (Send(fd, "HTTP/1.1 200 OK\r\n")) {
      while (Trickle(fd, "X-Slow: a header that never ends\r\n")) {
      }
    }
  } else if (path == "/gzip-bomb") {
    Send(fd, std::string(kJsonHead) + "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(bomb_.size()) +
                 "\r\n\r\n" + bomb_);
  } else if (path == "/silent") {
    pollfd p{fd, POLLRDHUP, 0};
    // The 50 ms time-out lets the thread notice `stopping_` while the client just waits.
    while (!stopping_ && ::poll(&p, 1, 50) == 0) {
    }
    if (!stopping_) ++hungUp_;
  } else {
    Send(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  }
  {
    std::lock_guard lock(mutex_);
    // Removed before the close, since the system may then reuse the number and the destructor
    // would shut down another connection.
    connections_.erase(std::find(connections_.begin(), connections_.end(), fd));
  }
  ::close(fd);
}

}  // namespace platform::testing
