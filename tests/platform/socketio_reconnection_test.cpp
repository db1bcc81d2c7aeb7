#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/runtime/runtime.h"
#include "platform/socketio/socket_io_client.h"
#include "tests/platform/support/socketio_journal.h"
#include "tests/support/socketio_peer.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using testing::PumpUntil;
using testing::SocketIoJournal;
using testing::SocketIoPeer;
using Lines = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

// A TCP listener on 127.0.0.1 that speaks no protocol at all. Silent: it never
// accepts, so connections sit in the kernel's backlog and nothing ever answers.
// Closing: it accepts each connection and closes it at once.
class RawTcpServer {
 public:
  enum class Mode { Silent, Closing };

  explicit RawTcpServer(Mode mode) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zero initialisation leaves the port at 0, which asks the kernel for a free one; getsockname
    // below reads back the port it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd_, 16) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "cannot listen on 127.0.0.1";
      return;
    }
    port_ = ntohs(address.sin_port);
    if (mode == Mode::Closing) thread_ = std::thread([this] { AcceptAndClose(); });
  }
  // The order matters: the flag ends the loop, join waits for it, and the descriptor is closed
  // last, so the thread cannot poll or accept on a closed or reused number. In Silent mode there
  // is no thread to join.
  ~RawTcpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    close(fd_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int accepted() const { return accepted_; }

 private:
  void AcceptAndClose() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 10 ms limit bounds how long the loop takes to notice stop_; a blocking accept would
      // hold up the join in the destructor.
      if (poll(&p, 1, 10) <= 0) continue;
      const int connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      close(connection);
      ++accepted_;
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

// Short delays keep the retry tests fast, and a zero randomization factor takes the jitter out of
// them. The timeout is far above what a refused or dropped local connection needs, so those tests
// see the real error instead of a timeout.
SocketIoOptions Quick(int attempts) {
  SocketIoOptions options;
  options.reconnectionAttempts = attempts;
  options.reconnectionDelay = milliseconds(10);
  options.reconnectionDelayMax = milliseconds(40);
  options.randomizationFactor = 0.0;
  options.timeout = milliseconds(2000);
  return options;
}

TEST(SocketIoReconnection, GivesUpAfterTheAllowedAttemptsAndOpenStartsOver) {
  RawTcpServer server(RawTcpServer::Mode::Closing);
  engine::Runtime rt;
  SocketIoClient client(rt, server.Url(), Quick(2));
  SocketIoJournal journal;
  journal.Attach(client);
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(rt, [&] { return journal.Count("reconnect_failed") == 1; }));
  EXPECT_EQ(journal.Shape(), (Lines{"error", "reconnect_attempt 1", "reconnecting 1", "error", "reconnect_attempt 2",
                                    "reconnecting 2", "error", "reconnect_failed"}));
  EXPECT_NE(journal.lines[0].find("handshake"), std::string::npos) << journal.lines[0];
  EXPECT_FALSE(PumpUntil(
      rt, [&] { return server.accepted() > 3; }, nullptr, milliseconds(200)));
  EXPECT_EQ(server.accepted(), 3);

  // Given up is not closed: Open tries again, with a fresh count.
  journal.lines.clear();
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(rt, [&] { return journal.Count("reconnect_failed") == 1; }));
  EXPECT_EQ(journal.Count("reconnect_attempt"), 2);
  EXPECT_EQ(server.accepted(), 6);
}

TEST(SocketIoReconnection, ZeroAttemptsMeansNoReconnection) {
  RawTcpServer server(RawTcpServer::Mode::Closing);
  engine::Runtime rt;
  SocketIoClient client(rt, server.Url(), Quick(0));
  SocketIoJournal journal;
  journal.Attach(client);
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(rt, [&] { return journal.Count("error") == 1; }));
  EXPECT_FALSE(PumpUntil(
      rt, [&] { return journal.lines.size() > 1; }, nullptr, milliseconds(200)));
  EXPECT_EQ(server.accepted(), 1);
}

TEST(SocketIoReconnection, ClosedPortIsAnErrorThenBackoff) {
  int port = 0;
  {
    // Leaving the block closes the listener, so a connection to that port is refused rather than
    // left waiting.
    RawTcpServer gone(RawTcpServer::Mode::Silent);  // a port that was free a moment ago
    port = std::stoi(gone.Url().substr(gone.Url().rfind(':') + 1));
  }
  engine::Runtime rt;
  SocketIoClient client(rt, "http://127.0.0.1:" + std::to_string(port), Quick(1));
  SocketIoJournal journal;
  journal.Attach(client);
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(rt, [&] { return journal.Count("reconnect_failed") == 1; }));
  EXPECT_EQ(journal.lines[0], "error cannot connect: Connection refused");
}

// Whichever step the server leaves unanswered, the connection timeout covers
// it: the TCP backlog (nothing reads the request), the WebSocket upgrade, the
// namespace connect.
TEST(SocketIoReconnection, UnansweredHandshakeFailsAtTheTimeout) {
  struct Case {
    const char* name;
    const char* stall;  // nullptr: the silent raw server
  };
  const Case cases[] = {{"tcp backlog", nullptr}, {"upgrade", "upgrade"}, {"namespace connect", "connect"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<RawTcpServer> raw;
    SocketIoPeer peer;
    std::string url;
    if (c.stall) {
      ASSERT_TRUE(peer.Start({})) << peer.error();
      ASSERT_TRUE(peer.Command({{"cmd", "stall"}, {"stage", c.stall}}));
      url = peer.Url();
    } else {
      raw = std::make_unique<RawTcpServer>(RawTcpServer::Mode::Silent);
      url = raw->Url();
    }
    engine::Runtime rt;
    SocketIoOptions options = Quick(1);
    options.timeout = milliseconds(200);
    SocketIoClient client(rt, url, options);
    SocketIoJournal journal;
    journal.Attach(client);
    const auto start = Clock::now();
    ASSERT_TRUE(client.Open());
    ASSERT_TRUE(PumpUntil(
        rt, [&] { return journal.Count("error") == 1; }, c.stall ? &peer : nullptr));
    EXPECT_GE(Clock::now() - start, milliseconds(200));
    ASSERT_TRUE(PumpUntil(
        rt, [&] { return journal.Count("reconnect_failed") == 1; }, c.stall ? &peer : nullptr));
    EXPECT_EQ(journal.lines,
              (Lines{"error no answer within the connection timeout of 200 ms", "reconnect_attempt 1", "reconnecting 1",
                     "error no answer within the connection timeout of 200 ms", "reconnect_failed"}));
    if (c.stall) {
      EXPECT_EQ(peer.Count("handshake"), 2);
    }
  }
}

}  // namespace
}  // namespace platform
