// The only translation unit that includes Beast and Asio (they take ~20 s to
// compile); everything network-facing of the Socket.IO client is here.
#include "platform/socketio/socket_io_transport.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <mutex>
#include <random>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/socketio/reconnect_backoff.h"
#include "platform/socketio/socket_io_packet.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Millis = std::chrono::milliseconds;
using Kind = SocketIoPacket::Kind;

// How long Stop waits for the goodbye ("41" and the close handshake).
constexpr Millis kCloseGrace{1000};
// How much of a skipped frame a warning quotes.
constexpr std::size_t kQuoteLength = 80;

std::string Quote(std::string_view frame) {
  if (frame.size() <= kQuoteLength) return std::string(frame);
  return std::string(frame.substr(0, kQuoteLength)) + "...";
}

// How a connection ended, as the session needs to know it.
struct Ending {
  enum class Kind {
    Failed,   // before the socket joined the namespace: an error, reconnection follows
    Lost,     // after it joined: a disconnect, reconnection follows
    Removed,  // the server sent "41": a disconnect, reconnection follows
    Refused,  // the server sent "44": an error, reconnection follows
    Closed,   // our own graceful close finished
  };
  Kind kind;
  std::string text;  // the error message or the disconnect reason
};

class Connection;

// The session side of a connection, on the I/O thread.
class ConnectionOwner {
 public:
  virtual void Joined(Connection& connection, std::string socketId) = 0;
  virtual void Ended(Connection& connection, Ending ending) = 0;
  virtual void Event(std::string name, nlohmann::json args) = 0;
  virtual void ServerLimits(std::int64_t maxPayload) = 0;

 protected:
  ~ConnectionOwner() = default;
};

// One connection: an attempt from resolving the host to the namespace connect,
// then the joined socket until its last frame. I/O thread only. Pending
// operations hold it by shared_ptr, so it outlives the session's interest.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  virtual ~Connection() = default;
  virtual void Run() = 0;
  virtual void Write(std::string packet) = 0;
  // Connected: "41", then the close handshake, then Ended(Closed). Otherwise
  // the attempt is dropped at once.
  virtual void CloseGracefully() = 0;
};

template <bool kTls>
class WsConnection final : public Connection {
 public:
  using Layer = std::conditional_t<kTls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

  WsConnection(asio::io_context& io, ssl::context& tlsContext, ConnectionOwner& owner,
               const SocketIoEndpoint& endpoint, std::string target, Millis timeout)
      : owner_(owner),
        endpoint_(endpoint),
        target_(std::move(target)),
        timeout_(timeout),
        resolver_(io),
        deadline_(io),
        ws_(MakeWs(io, tlsContext)) {}

  void Run() override {
    ArmDeadline(timeout_);
    resolver_.async_resolve(endpoint_.host, endpoint_.port,
                            [self = Self()](error_code ec, tcp::resolver::results_type results) {
                              self->OnResolved(ec, std::move(results));
                            });
  }

  void Write(std::string packet) override {
    if (ended_ || closing_) return;
    writes_.push_back(std::move(packet));
    if (!writing_) WriteNext();
  }

  void CloseGracefully() override {
    if (ended_) return;
    if (phase_ != Phase::Joined) return End({Ending::Kind::Closed, "io client disconnect"});
    Write(std::string(kSocketIoDisconnect));
    closeRequested_ = true;
    if (!writing_) StartClose();
  }

 private:
  enum class Phase { Connecting, AwaitingOpen, AwaitingNamespace, Joined };

  static websocket::stream<Layer> MakeWs(asio::io_context& io, ssl::context& tlsContext) {
    if constexpr (kTls) {
      return websocket::stream<Layer>(io, tlsContext);
    } else {
      (void)tlsContext;
      return websocket::stream<Layer>(io);
    }
  }

  std::shared_ptr<WsConnection> Self() {
    return std::static_pointer_cast<WsConnection>(shared_from_this());
  }

  tcp::socket& Socket() { return beast::get_lowest_layer(ws_).socket(); }

  // One timer serves the whole life: the connection timeout until the socket
  // joins, then the ping window. The generation tells a stale expiry, already
  // queued when the timer was re-armed, from the live one.
  void ArmDeadline(Millis after) {
    deadline_.expires_after(after);
    deadline_.async_wait([self = Self(), generation = ++deadlineGeneration_](error_code ec) {
      if (ec || self->ended_ || generation != self->deadlineGeneration_) return;
      if (self->phase_ == Phase::Joined) {
        self->End({Ending::Kind::Lost, "ping timeout"});
      } else {
        self->Fail(engine::Str("no answer within the connection timeout of ", self->timeout_.count(), " ms"));
      }
    });
  }

  void OnResolved(error_code ec, tcp::resolver::results_type results) {
    if (ended_) return;
    if (ec) return Fail(engine::Str("cannot resolve ", endpoint_.host, ": ", ec.message()));
    beast::get_lowest_layer(ws_).async_connect(
        results, [self = Self()](error_code connectEc, const tcp::endpoint&) { self->OnTcpConnected(connectEc); });
  }

  void OnTcpConnected(error_code ec) {
    if (ended_) return;
    if (ec) return Fail(engine::Str("cannot connect: ", ec.message()));
    // Events are small and latency matters more than packing them.
    Socket().set_option(tcp::no_delay(true), ec);
    if constexpr (kTls) {
      if (!PrepareTls()) return;
      ws_.next_layer().async_handshake(ssl::stream_base::client, [self = Self()](error_code tlsEc) {
        if (self->ended_) return;
        if (tlsEc) return self->Fail(engine::Str("TLS handshake failed: ", tlsEc.message()));
        self->StartWebSocketHandshake();
      });
    } else {
      StartWebSocketHandshake();
    }
  }

  // Server name for SNI, and the name or address the certificate must match.
  // TLS connections only.
  bool PrepareTls() {
    SSL* ssl = ws_.next_layer().native_handle();
    error_code ec;
    asio::ip::make_address(endpoint_.host, ec);
    const bool isAddress = !ec;
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    int ok = isAddress ? X509_VERIFY_PARAM_set1_ip_asc(param, endpoint_.host.c_str())
                       : X509_VERIFY_PARAM_set1_host(param, endpoint_.host.c_str(), 0);
    if (ok == 1 && !isAddress) ok = static_cast<int>(SSL_set_tlsext_host_name(ssl, endpoint_.host.c_str()));
    if (ok != 1) {
      Fail(engine::Str("cannot set up TLS for ", endpoint_.host));
      return false;
    }
    return true;
  }

  void StartWebSocketHandshake() {
    ws_.set_option(websocket::stream_base::decorator(
        [](websocket::request_type& request) { request.set(http::field::user_agent, "Pebblemoor"); }));
    ws_.async_handshake(response_, endpoint_.HostHeader(), target_, [self = Self()](error_code ec) {
      self->OnWebSocketHandshake(ec);
    });
  }

  void OnWebSocketHandshake(error_code ec) {
    if (ended_) return;
    if (ec == websocket::error::upgrade_declined) {
      return Fail(engine::Str("handshake declined: HTTP ", response_.result_int(), " ", response_.reason()));
    }
    if (ec) return Fail(engine::Str("WebSocket handshake failed: ", ec.message()));
    ws_.text(true);
    // The mask guards proxies against a hostile page script; no such script
    // shares this connection, so the fast generator does.
    ws_.secure_prng(false);
    phase_ = Phase::AwaitingOpen;
    Read();
  }

  void Read() {
    ws_.async_read(buffer_, [self = Self()](error_code ec, std::size_t) { self->OnRead(ec); });
  }

  void OnRead(error_code ec) {
    if (ended_) return;
    if (ec) return Broken(ec);
    if (ws_.got_text()) {
      const auto data = buffer_.cdata();
      HandleFrame(std::string_view(static_cast<const char*>(data.data()), data.size()));
    } else {
      engine::log::Warning(engine::Str("Socket.IO: skipped a binary frame of ", buffer_.size(), " bytes"));
    }
    buffer_.consume(buffer_.size());
    if (!ended_) Read();
  }

  void HandleFrame(std::string_view frame) {
    SocketIoPacket packet = DecodeSocketIoPacket(frame);
    switch (packet.kind) {
      case Kind::Open:
        if (phase_ != Phase::AwaitingOpen) return Unexpected("open", frame);
        pingWindow_ = Millis(packet.pingIntervalMs + packet.pingTimeoutMs);
        owner_.ServerLimits(packet.maxPayload);
        phase_ = Phase::AwaitingNamespace;
        return Write(std::string(kSocketIoConnect));
      case Kind::Ping:
        Write(std::string(kSocketIoPong));
        if (phase_ == Phase::Joined) ArmDeadline(pingWindow_);
        return;
      case Kind::Pong:
      case Kind::Noop:
        return;
      case Kind::Close:
        if (phase_ == Phase::Joined) return End({Ending::Kind::Lost, "transport close"});
        return Fail("the server closed the session during the handshake");
      case Kind::Connect:
        if (phase_ != Phase::AwaitingNamespace) return Unexpected("namespace connect", frame);
        phase_ = Phase::Joined;
        ArmDeadline(pingWindow_);
        return owner_.Joined(*this, std::move(packet.sid));
      case Kind::Disconnect:
        if (phase_ == Phase::Joined) return End({Ending::Kind::Removed, "io server disconnect"});
        return Fail("the server disconnected the socket during the handshake");
      case Kind::Event:
        if (phase_ != Phase::Joined) return Unexpected("event", frame);
        return owner_.Event(std::move(packet.name), std::move(packet.args));
      case Kind::ConnectError:
        return End({Ending::Kind::Refused, engine::Str("the server refused the connection: ", packet.message)});
      case Kind::Unsupported:
        engine::log::Warning(engine::Str("Socket.IO: skipped a packet (", packet.message, "): ", Quote(frame)));
        return;
      case Kind::Malformed:
        engine::log::Warning(engine::Str("Socket.IO: skipped a malformed frame (", packet.message, "): ", Quote(frame)));
        return;
    }
  }

  void Unexpected(const char* what, std::string_view frame) {
    engine::log::Warning(engine::Str("Socket.IO: skipped an unexpected ", what, " packet: ", Quote(frame)));
  }

  void WriteNext() {
    if (writes_.empty()) {
      writing_ = false;
      Cork(false);
      if (closeRequested_) StartClose();
      return;
    }
    // A backlog (a burst of emits) goes out in full TCP segments rather than
    // one per frame: per-segment work in the kernel, on both ends, is most of
    // the cost of a small event. A lone frame is never held back.
    if (writes_.size() > 1) Cork(true);
    writing_ = true;
    ws_.async_write(asio::buffer(writes_.front()), [self = Self()](error_code ec, std::size_t) {
      if (self->ended_) return;
      if (ec) return self->Broken(ec);
      self->writes_.pop_front();
      self->WriteNext();
    });
  }

  void Cork(bool on) {
    if (on == corked_) return;
    corked_ = on;
    const int value = on ? 1 : 0;
    setsockopt(Socket().native_handle(), IPPROTO_TCP, TCP_CORK, &value, sizeof value);
  }

  void StartClose() {
    if (closing_) return;
    closing_ = true;
    ws_.async_close(websocket::close_code::normal, [self = Self()](error_code) {
      self->End({Ending::Kind::Closed, "io client disconnect"});
    });
  }

  // A read or write error: the link is gone.
  void Broken(error_code ec) {
    if (phase_ != Phase::Joined) return Fail(engine::Str("connection lost during the handshake: ", ec.message()));
    const bool closed = ec == websocket::error::closed || ec == asio::error::eof ||
                        ec == asio::error::connection_reset || ec == asio::error::broken_pipe;
    End({Ending::Kind::Lost, closed ? "transport close" : "transport error"});
  }

  void Fail(std::string message) { End({Ending::Kind::Failed, std::move(message)}); }

  void End(Ending ending) {
    if (ended_) return;
    ended_ = true;
    // The owner drops its reference in Ended; this call must not be the last.
    const std::shared_ptr<WsConnection> keep = Self();
    error_code ignored;
    deadline_.cancel();
    resolver_.cancel();
    // Closing the socket completes every pending operation with an error; their
    // handlers see ended_ and return.
    Socket().close(ignored);
    owner_.Ended(*this, std::move(ending));
  }

  ConnectionOwner& owner_;
  const SocketIoEndpoint& endpoint_;
  std::string target_;
  Millis timeout_;
  tcp::resolver resolver_;
  asio::steady_timer deadline_;
  std::uint64_t deadlineGeneration_ = 0;
  websocket::stream<Layer> ws_;
  http::response<http::string_body> response_;
  beast::flat_buffer buffer_;
  std::deque<std::string> writes_;
  Millis pingWindow_{0};
  Phase phase_ = Phase::Connecting;
  bool writing_ = false;
  bool corked_ = false;
  bool closeRequested_ = false;
  bool closing_ = false;
  bool ended_ = false;
};

}  // namespace

class SocketIoTransport::Impl final : public ConnectionOwner {
 public:
  Impl(SocketIoEndpoint endpoint, SocketIoOptions options, SocketIoTransportListener& listener)
      : endpoint_(std::move(endpoint)),
        options_(std::move(options)),
        listener_(listener),
        backoff_(options_.reconnectionDelay, options_.reconnectionDelayMax, options_.randomizationFactor,
                 std::random_device{}()),
        query_(options_.query) {
    if (endpoint_.tls) SetUpTls();
  }

  void Start() {
    if (thread_.joinable()) return;
    asio::post(io_, [this] { BeginAttempt(); });
    thread_ = std::thread([this] { RunIo(); });
  }

  void Reconnect() {
    asio::post(io_, [this] {
      if (!idle_ || stopping_) return;
      idle_ = false;
      backoff_.Reset();
      reconnecting_ = false;
      BeginAttempt();
    });
  }

  bool Send(std::uint64_t connection, std::string packet) {
    if (connection == 0 || connection != live_.load(std::memory_order_acquire)) return false;
    const std::int64_t max = maxPayload_.load(std::memory_order_relaxed);
    if (max > 0 && static_cast<std::int64_t>(packet.size()) > max) {
      engine::log::Warning(engine::Str("Socket.IO: a packet of ", packet.size(),
                                       " bytes is over the server's maximum of ", max, "; not sent"));
      return false;
    }
    bool kick = false;
    {
      std::lock_guard lock(outboxMutex_);
      kick = outbox_.empty();
      outbox_.push_back({connection, std::move(packet)});
    }
    // One drain job per batch: a burst of emits costs one hop to the I/O thread.
    if (kick) asio::post(io_, [this] { DrainOutbox(); });
    return true;
  }

  void SetQueryParam(std::string_view key, std::string_view value) {
    std::lock_guard lock(queryMutex_);
    platform::SetQueryParam(query_, key, value);
  }

  void Stop() {
    if (!thread_.joinable()) return;
    asio::post(io_, [this] { Shutdown(); });
    thread_.join();
  }

  // --- ConnectionOwner (I/O thread)
  void Joined(Connection& connection, std::string socketId) override {
    if (&connection != connection_.get() || stopping_) return;
    live_.store(++connectionCounter_, std::memory_order_release);
    if (reconnecting_) {
      const int attempts = backoff_.attempts();
      reconnecting_ = false;
      backoff_.Reset();
      listener_.Reconnected(attempts);
    }
    engine::log::Info(engine::Str("Socket.IO: connected to ", endpoint_.HostHeader(), " as ", socketId));
    listener_.Connected(connectionCounter_, std::move(socketId));
  }

  void Ended(Connection& connection, Ending ending) override {
    if (&connection != connection_.get()) return;
    live_.store(0, std::memory_order_release);
    // Pending handlers still hold the connection; it dies with the last of them.
    connection_.reset();
    if (stopping_) {
      io_.stop();
      return;
    }
    switch (ending.kind) {
      case Ending::Kind::Failed:
        engine::log::Warning(engine::Str("Socket.IO: connecting to ", endpoint_.HostHeader(), " failed: ", ending.text));
        listener_.Failed(std::move(ending.text));
        return ScheduleReconnect();
      case Ending::Kind::Lost:
        engine::log::Info(engine::Str("Socket.IO: disconnected (", ending.text, ")"));
        listener_.Disconnected(std::move(ending.text));
        return ScheduleReconnect();
      // A server that removes or refuses the socket may be restarting or
      // shedding load; the link is meant to last the whole run, so these are
      // retried like a lost link, with the same backoff.
      case Ending::Kind::Removed:
        engine::log::Info("Socket.IO: the server disconnected this socket");
        listener_.Disconnected(std::move(ending.text));
        return ScheduleReconnect();
      case Ending::Kind::Refused:
        engine::log::Warning(engine::Str("Socket.IO: ", ending.text));
        listener_.Failed(std::move(ending.text));
        return ScheduleReconnect();
      case Ending::Kind::Closed:
        return;
    }
  }

  void Event(std::string name, nlohmann::json args) override {
    if (!stopping_) listener_.EventReceived(std::move(name), std::move(args));
  }

  void ServerLimits(std::int64_t maxPayload) override {
    maxPayload_.store(maxPayload, std::memory_order_relaxed);
  }

 private:
  struct Outgoing {
    std::uint64_t connection;
    std::string packet;
  };

  void SetUpTls() {
    error_code ec;
    tls_.set_default_verify_paths(ec);
    if (ec) engine::log::Warning(engine::Str("Socket.IO: no system certificates: ", ec.message()));
    tls_.set_verify_mode(ssl::verify_peer);
    if (!options_.trustedCertificates.empty()) {
      tls_.load_verify_file(options_.trustedCertificates, ec);
      if (ec) {
        engine::log::Error(engine::Str("Socket.IO: cannot load trusted certificates from '",
                                       options_.trustedCertificates, "': ", ec.message()));
      }
    }
  }

  void RunIo() {
    pthread_setname_np(pthread_self(), "socketio");
    // A throwing handler must not take the thread (and the process) down.
    for (;;) {
      try {
        io_.run();
        return;
      } catch (const std::exception& e) {
        engine::log::Error(engine::Str("Socket.IO: I/O handler failed: ", e.what()));
      }
    }
  }

  void BeginAttempt() {
    std::string target;
    {
      std::lock_guard lock(queryMutex_);
      target = SocketIoHandshakeTarget(endpoint_, query_);
    }
    if (endpoint_.tls) {
      connection_ = std::make_shared<WsConnection<true>>(io_, tls_, *this, endpoint_, std::move(target),
                                                         options_.timeout);
    } else {
      connection_ = std::make_shared<WsConnection<false>>(io_, tls_, *this, endpoint_, std::move(target),
                                                          options_.timeout);
    }
    connection_->Run();
  }

  void ScheduleReconnect() {
    if (options_.reconnectionAttempts <= 0) {
      idle_ = true;
      return;
    }
    if (backoff_.attempts() >= options_.reconnectionAttempts) {
      engine::log::Warning(engine::Str("Socket.IO: giving up after ", backoff_.attempts(), " reconnection attempts"));
      backoff_.Reset();
      reconnecting_ = false;
      idle_ = true;
      return listener_.ReconnectFailed();
    }
    reconnecting_ = true;
    retryTimer_.expires_after(backoff_.NextDelay());
    retryTimer_.async_wait([this](error_code ec) {
      if (ec || stopping_) return;
      listener_.ReconnectAttempt(backoff_.attempts());
      BeginAttempt();
    });
  }

  void DrainOutbox() {
    {
      std::lock_guard lock(outboxMutex_);
      draining_.swap(outbox_);
    }
    const std::uint64_t live = live_.load(std::memory_order_relaxed);
    for (Outgoing& out : draining_) {
      // A packet meant for a connection that has since gone is dropped: the
      // caller saw it as sent, and a disconnect is on its way to them.
      if (connection_ && out.connection == live) connection_->Write(std::move(out.packet));
    }
    draining_.clear();
  }

  void Shutdown() {
    stopping_ = true;
    retryTimer_.cancel();
    if (!connection_) return io_.stop();
    connection_->CloseGracefully();
    if (!connection_) return;  // nothing to say goodbye on: already stopped
    graceTimer_.expires_after(kCloseGrace);
    graceTimer_.async_wait([this](error_code ec) {
      if (!ec) io_.stop();
    });
  }

  const SocketIoEndpoint endpoint_;
  const SocketIoOptions options_;
  SocketIoTransportListener& listener_;
  // Declared before the io_context: connections hold TLS state made from it,
  // and the io_context's end destroys the last of them.
  ssl::context tls_{ssl::context::tls_client};
  asio::io_context io_{1};
  asio::executor_work_guard<asio::io_context::executor_type> keepAlive_{io_.get_executor()};
  asio::steady_timer retryTimer_{io_};
  asio::steady_timer graceTimer_{io_};
  std::thread thread_;

  // I/O thread only.
  ReconnectBackoff backoff_;
  std::shared_ptr<Connection> connection_;
  std::uint64_t connectionCounter_ = 0;
  std::vector<Outgoing> draining_;
  bool reconnecting_ = false;
  bool idle_ = false;
  bool stopping_ = false;

  // Shared with callers' threads.
  std::atomic<std::uint64_t> live_{0};
  std::atomic<std::int64_t> maxPayload_{0};
  std::mutex outboxMutex_;
  std::vector<Outgoing> outbox_;
  std::mutex queryMutex_;
  std::vector<QueryParam> query_;
};

SocketIoTransport::SocketIoTransport(SocketIoEndpoint endpoint, SocketIoOptions options,
                                     SocketIoTransportListener& listener)
    : impl_(std::make_unique<Impl>(std::move(endpoint), std::move(options), listener)) {}

SocketIoTransport::~SocketIoTransport() { Stop(); }

void SocketIoTransport::Start() { impl_->Start(); }
void SocketIoTransport::Reconnect() { impl_->Reconnect(); }
bool SocketIoTransport::Send(std::uint64_t connection, std::string packet) {
  return impl_->Send(connection, std::move(packet));
}
void SocketIoTransport::SetQueryParam(std::string_view key, std::string_view value) {
  impl_->SetQueryParam(key, value);
}
void SocketIoTransport::Stop() { impl_->Stop(); }

}  // namespace platform
