// The only translation unit that includes Beast and Asio (they take ~20 s to
// compile); everything network-facing of the Socket.IO client is here.
#include "platform/socketio/socket_io_transport.h"

#include <openssl/evp.h>
#include <pthread.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/socketio/reconnect_backoff.h"
#include "platform/socketio/socket_io_packet.h"
#include "platform/socketio/websocket_frames.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Millis = std::chrono::milliseconds;
using Kind = SocketIoPacket::Kind;

// How long Stop waits for the goodbye ("41" and the close handshake).
constexpr Millis kCloseGrace{1000};
// How much of a skipped frame a warning quotes.
constexpr std::size_t kQuoteLength = 80;
// The largest message the server may send; a longer one ends the connection.
constexpr std::size_t kMaxMessage = 16u << 20;
// Bytes asked of the socket per read, at least.
constexpr std::size_t kReadChunk = 64u << 10;
// A write buffer larger than this is freed after its write, not kept.
constexpr std::size_t kKeptCapacity = 1u << 20;
// The handshake answer's header and the body of a refusal, at most.
constexpr std::uint32_t kMaxHandshakeHeader = 16u << 10;
constexpr std::uint64_t kMaxHandshakeBody = 64u << 10;

std::string Quote(std::string_view frame) {
  if (frame.size() <= kQuoteLength) return std::string(frame);
  return std::string(frame.substr(0, kQuoteLength)) + "...";
}

// The handshake's nonce and the frames' mask keys. A fast generator serves:
// the nonce only proves the server read this request, and a mask only keeps a
// frame's bytes on the wire from being the ones its payload chose.
std::uint32_t NextRandom() {
  thread_local std::uint64_t state = [] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32 | device()) | 1;
  }();
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return static_cast<std::uint32_t>(state >> 16);
}

// The mask key of a frame this client sends: a fresh one for every frame, as
// the protocol asks of a client, so no frame's bytes on the wire are chosen by
// whoever chose its payload.
std::uint32_t NextMaskKey() { return NextRandom() | 1u; }

std::string Base64(const unsigned char* data, std::size_t size) {
  std::string out(4 * ((size + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

// The Sec-WebSocket-Accept a server must answer `key` with.
std::string AcceptFor(const std::string& key) {
  const std::string input = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(input.data(), input.size(), digest, &size, EVP_sha1(), nullptr);
  return Base64(digest, size);
}

bool HasToken(beast::string_view list, std::string_view token) {
  std::string lower(list.data(), list.size());
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(token) != std::string::npos;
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

// The frames waiting to be written, shared by the callers' threads and the
// I/O thread; see the header for how a write finds its way out. Every field
// under `mutex`.
struct Outbox {
  std::mutex mutex;
  // The connection whose WebSocket is open (its identity only); frames for
  // another are not taken.
  const void* owner = nullptr;
  // The joined connection callers may send on; 0 when there is none.
  std::uint64_t live = 0;
  // A plain-TCP joined connection's socket, for callers to write themselves
  // while the I/O thread is not writing; -1 otherwise.
  int directFd = -1;
  // The I/O thread writes, or has been asked to: callers only append.
  bool busy = false;
  // Framed bytes not yet handed to the socket, in order.
  std::string pending;

  // Forgets the connection `who`, if it is the one here, and what it had
  // waiting. Before its socket closes, so no caller writes to a closed (or
  // reused) descriptor.
  void Detach(const void* who) {
    std::lock_guard lock(mutex);
    if (owner != who) return;
    owner = nullptr;
    live = 0;
    directFd = -1;
    busy = false;
    pending.clear();
  }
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
  // Writes what the outbox holds, unless a write is under way (its end does).
  virtual void Drain() = 0;
  // Connected: "41", then the close handshake, then Ended(Closed). Otherwise
  // the attempt is dropped at once.
  virtual void CloseGracefully() = 0;
  // The descriptor callers may write to once the socket joined; -1 for TLS,
  // whose session state belongs to the I/O thread.
  virtual int DirectFd() = 0;
};

template <bool kTls>
class WsConnection final : public Connection {
 public:
  using Layer = std::conditional_t<kTls, ssl::stream<tcp::socket>, tcp::socket>;

  WsConnection(asio::io_context& io, ssl::context& tlsContext, ConnectionOwner& owner, Outbox& outbox,
               const SocketIoEndpoint& endpoint, std::string target, Millis timeout)
      : owner_(owner),
        outbox_(outbox),
        endpoint_(endpoint),
        target_(std::move(target)),
        timeout_(timeout),
        resolver_(io),
        deadline_(io),
        stream_(MakeStream(io, tlsContext)),
        in_(kMaxMessage + 2 * kReadChunk),
        reader_(kMaxMessage) {}

  void Run() override {
    ArmDeadline(timeout_);
    resolver_.async_resolve(endpoint_.host, endpoint_.port,
                            [self = Self()](error_code ec, tcp::resolver::results_type results) {
                              self->OnResolved(ec, std::move(results));
                            });
  }

  void Drain() override {
    if (ended_ || writing_) return;
    {
      std::lock_guard lock(outbox_.mutex);
      if (outbox_.owner != this) return;
      if (outbox_.pending.empty()) {
        outbox_.busy = false;
        return;
      }
      outbox_.busy = true;
      sending_.swap(outbox_.pending);
    }
    writing_ = true;
    asio::async_write(stream_, asio::buffer(sending_), [self = Self()](error_code ec, std::size_t) {
      self->writing_ = false;
      if (self->ended_) return;
      if (ec) return self->Broken(ec);
      // A burst's buffer is let go; an ordinary one is kept for the next batch.
      if (self->sending_.capacity() > kKeptCapacity) {
        std::string().swap(self->sending_);
      } else {
        self->sending_.clear();
      }
      self->Drain();
    });
  }

  void CloseGracefully() override {
    if (ended_) return;
    if (phase_ != Phase::Joined) return End({Ending::Kind::Closed, "io client disconnect"});
    closing_ = true;
    {
      // Nothing of a caller's may follow the goodbye.
      std::lock_guard lock(outbox_.mutex);
      outbox_.live = 0;
      outbox_.directFd = -1;
      outbox_.busy = true;
      AppendClientFrame(outbox_.pending, WebSocketOpcode::kText, kSocketIoDisconnect, NextMaskKey());
      const char normal[] = {'\x03', '\xE8'};  // close code 1000
      AppendClientFrame(outbox_.pending, WebSocketOpcode::kClose, std::string_view(normal, 2), NextMaskKey());
    }
    Drain();
    // The server's close frame, or its end of the stream, finishes it.
  }

  int DirectFd() override {
    if constexpr (kTls) {
      return -1;
    } else {
      return stream_.native_handle();
    }
  }

 private:
  enum class Phase { Connecting, AwaitingOpen, AwaitingNamespace, Joined };

  static Layer MakeStream(asio::io_context& io, ssl::context& tlsContext) {
    if constexpr (kTls) {
      return Layer(io, tlsContext);
    } else {
      (void)tlsContext;
      return Layer(io);
    }
  }

  std::shared_ptr<WsConnection> Self() { return std::static_pointer_cast<WsConnection>(shared_from_this()); }

  tcp::socket& Socket() {
    if constexpr (kTls) {
      return stream_.next_layer();
    } else {
      return stream_;
    }
  }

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
    asio::async_connect(Socket(), results, [self = Self()](error_code connectEc, const tcp::endpoint&) {
      self->OnTcpConnected(connectEc);
    });
  }

  void OnTcpConnected(error_code ec) {
    if (ended_) return;
    if (ec) return Fail(engine::Str("cannot connect: ", ec.message()));
    // Events are small and latency matters more than packing them; a burst is
    // packed anyway, by the outbox.
    Socket().set_option(tcp::no_delay(true), ec);
    if constexpr (kTls) {
      if (!PrepareTls()) return;
      stream_.async_handshake(ssl::stream_base::client, [self = Self()](error_code tlsEc) {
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
    SSL* ssl = stream_.native_handle();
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

  // The upgrade request; the answer is read into in_, so frames the server
  // sends right behind it (the open packet) stay there for the reader.
  void StartWebSocketHandshake() {
    unsigned char nonce[16];
    for (int i = 0; i < 16; i += 4) {
      const std::uint32_t r = NextRandom();
      std::memcpy(nonce + i, &r, 4);
    }
    key_ = Base64(nonce, sizeof nonce);
    request_ = {http::verb::get, target_, 11};
    request_.set(http::field::host, endpoint_.HostHeader());
    request_.set(http::field::upgrade, "websocket");
    request_.set(http::field::connection, "Upgrade");
    request_.set(http::field::sec_websocket_key, key_);
    request_.set(http::field::sec_websocket_version, "13");
    request_.set(http::field::user_agent, "Pebblemoor");
    http::async_write(stream_, request_, [self = Self()](error_code ec, std::size_t) {
      if (self->ended_) return;
      if (ec) return self->Fail(engine::Str("WebSocket handshake failed: ", ec.message()));
      self->response_.emplace();
      self->response_->header_limit(kMaxHandshakeHeader);
      self->response_->body_limit(kMaxHandshakeBody);
      http::async_read(self->stream_, self->in_, *self->response_,
                       [self](error_code readEc, std::size_t) { self->OnWebSocketHandshake(readEc); });
    });
  }

  void OnWebSocketHandshake(error_code ec) {
    if (ended_) return;
    if (ec) return Fail(engine::Str("WebSocket handshake failed: ", ec.message()));
    const auto& answer = response_->get();
    if (answer.result() != http::status::switching_protocols) {
      return Fail(engine::Str("handshake declined: HTTP ", answer.result_int(), " ", answer.reason()));
    }
    if (!HasToken(answer[http::field::upgrade], "websocket") || !HasToken(answer[http::field::connection], "upgrade") ||
        answer[http::field::sec_websocket_accept] != beast::string_view(AcceptFor(key_))) {
      return Fail("WebSocket handshake failed: the server's answer does not accept the upgrade");
    }
    response_.reset();
    {
      std::lock_guard lock(outbox_.mutex);
      outbox_.owner = this;
      outbox_.live = 0;
      outbox_.directFd = -1;
      outbox_.busy = false;
      outbox_.pending.clear();
    }
    phase_ = Phase::AwaitingOpen;
    ReadFrames();
  }

  // Handles every whole frame in in_, then reads for more.
  void ReadFrames() {
    std::size_t needed = 0;
    while (!ended_) {
      const auto data = in_.cdata();
      const std::string_view bytes(static_cast<const char*>(data.data()), data.size());
      const WebSocketReader::Frame frame = reader_.Next(bytes);
      if (frame.kind == Frame::Kind::kNeedMore) {
        needed = frame.needed;
        break;
      }
      if (frame.kind == Frame::Kind::kError) return ProtocolError(frame.error);
      HandleMessage(frame);
      in_.consume(frame.consumed);
    }
    if (ended_) return;
    const std::size_t have = in_.size();
    const std::size_t room = std::max(kReadChunk, needed > have ? needed - have : 0);
    stream_.async_read_some(in_.prepare(room), [self = Self()](error_code ec, std::size_t size) {
      if (self->ended_) return;
      if (ec) return self->Broken(ec);
      self->in_.commit(size);
      self->ReadFrames();
    });
  }

  using Frame = WebSocketReader::Frame;

  void HandleMessage(const Frame& frame) {
    switch (frame.kind) {
      case Frame::Kind::kText: return HandleFrame(frame.payload);
      case Frame::Kind::kBinary:
        engine::log::Warning(engine::Str("Socket.IO: skipped a binary frame of ", frame.payload.size(), " bytes"));
        return;
      case Frame::Kind::kPing:
        if (!closing_) WriteFrame(WebSocketOpcode::kPong, frame.payload);
        return;
      case Frame::Kind::kClose:
        if (closing_) return End({Ending::Kind::Closed, "io client disconnect"});
        if (phase_ != Phase::Joined) return Fail("the server closed the WebSocket during the handshake");
        return End({Ending::Kind::Lost, "transport close"});
      case Frame::Kind::kPong:
      case Frame::Kind::kSkip:
      case Frame::Kind::kNeedMore:
      case Frame::Kind::kError: return;
    }
  }

  void HandleFrame(std::string_view frame) {
    SocketIoPacket packet = DecodeSocketIoPacket(frame);
    switch (packet.kind) {
      case Kind::Open:
        if (phase_ != Phase::AwaitingOpen) return Unexpected("open", frame);
        if (!packet.message.empty()) engine::log::Warning(engine::Str("Socket.IO: ", packet.message));
        pingWindow_ = Millis(packet.pingIntervalMs + packet.pingTimeoutMs);
        owner_.ServerLimits(packet.maxPayload);
        phase_ = Phase::AwaitingNamespace;
        return WriteFrame(WebSocketOpcode::kText, kSocketIoConnect);
      case Kind::Ping:
        if (!closing_) WriteFrame(WebSocketOpcode::kText, kSocketIoPong);
        if (phase_ == Phase::Joined) ArmDeadline(pingWindow_);
        return;
      case Kind::Pong:
      case Kind::Noop: return;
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
        engine::log::Warning(
            engine::Str("Socket.IO: skipped a malformed frame (", packet.message, "): ", Quote(frame)));
        return;
    }
  }

  void Unexpected(const char* what, std::string_view frame) {
    engine::log::Warning(engine::Str("Socket.IO: skipped an unexpected ", what, " packet: ", Quote(frame)));
  }

  // A frame of the I/O thread's own (pong, namespace connect), behind what
  // callers queued before it.
  void WriteFrame(WebSocketOpcode opcode, std::string_view payload) {
    if (ended_) return;
    {
      std::lock_guard lock(outbox_.mutex);
      if (outbox_.owner != this) return;
      AppendClientFrame(outbox_.pending, opcode, payload, NextMaskKey());
      outbox_.busy = true;
    }
    Drain();
  }

  void ProtocolError(const char* why) {
    engine::log::Warning(engine::Str("Socket.IO: the server broke the WebSocket framing: ", why));
    if (closing_) return End({Ending::Kind::Closed, "io client disconnect"});
    if (phase_ != Phase::Joined) return Fail(engine::Str("connection lost during the handshake: ", why));
    End({Ending::Kind::Lost, "transport error"});
  }

  // A read or write error: the link is gone.
  void Broken(error_code ec) {
    if (closing_) return End({Ending::Kind::Closed, "io client disconnect"});
    if (phase_ != Phase::Joined) return Fail(engine::Str("connection lost during the handshake: ", ec.message()));
    const bool closed = ec == asio::error::eof || ec == asio::error::connection_reset ||
                        ec == asio::error::broken_pipe || ec == ssl::error::stream_truncated;
    End({Ending::Kind::Lost, closed ? "transport close" : "transport error"});
  }

  void Fail(std::string message) { End({Ending::Kind::Failed, std::move(message)}); }

  void End(Ending ending) {
    if (ended_) return;
    ended_ = true;
    // The owner drops its reference in Ended; this call must not be the last.
    const std::shared_ptr<WsConnection> keep = Self();
    outbox_.Detach(this);
    error_code ignored;
    deadline_.cancel();
    resolver_.cancel();
    // Closing the socket completes every pending operation with an error; their
    // handlers see ended_ and return.
    Socket().close(ignored);
    owner_.Ended(*this, std::move(ending));
  }

  ConnectionOwner& owner_;
  Outbox& outbox_;
  const SocketIoEndpoint& endpoint_;
  std::string target_;
  Millis timeout_;
  tcp::resolver resolver_;
  asio::steady_timer deadline_;
  std::uint64_t deadlineGeneration_ = 0;
  Layer stream_;
  std::string key_;
  http::request<http::empty_body> request_;
  std::optional<http::response_parser<http::string_body>> response_;
  beast::flat_buffer in_;
  WebSocketReader reader_;
  // The bytes of the write under way; the outbox fills meanwhile.
  std::string sending_;
  Millis pingWindow_{0};
  Phase phase_ = Phase::Connecting;
  bool writing_ = false;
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

  bool Send(std::uint64_t connection, std::string_view packet) {
    const std::int64_t max = maxPayload_.load(std::memory_order_relaxed);
    if (max > 0 && static_cast<std::int64_t>(packet.size()) > max) {
      engine::log::Warning(engine::Str("Socket.IO: a packet of ", packet.size(),
                                       " bytes is over the server's maximum of ", max, "; not sent"));
      return false;
    }
    {
      std::lock_guard lock(outbox_.mutex);
      if (connection == 0 || connection != outbox_.live) return false;
      std::string& pending = outbox_.pending;
      AppendClientFrame(pending, WebSocketOpcode::kText, packet, NextMaskKey());
      if (outbox_.busy) return true;  // behind the frames the I/O thread is writing
      if (outbox_.directFd >= 0) {
        const ssize_t sent = ::send(outbox_.directFd, pending.data(), pending.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        // All of it, or part (a full socket buffer), or nothing (a broken
        // link, which the I/O thread's write then reports): the rest, and
        // whatever follows until the I/O thread comes round, is its to write.
        if (sent == static_cast<ssize_t>(pending.size())) {
          pending.clear();
        } else if (sent > 0) {
          pending.erase(0, static_cast<std::size_t>(sent));
        }
      }
      outbox_.busy = true;
    }
    asio::post(io_, [this] {
      if (connection_) connection_->Drain();
    });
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
    {
      std::lock_guard lock(outbox_.mutex);
      outbox_.live = ++connectionCounter_;
      outbox_.directFd = connection.DirectFd();
    }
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
    // Pending handlers still hold the connection; it dies with the last of them.
    connection_.reset();
    if (stopping_) {
      io_.stop();
      return;
    }
    switch (ending.kind) {
      case Ending::Kind::Failed:
        engine::log::Warning(
            engine::Str("Socket.IO: connecting to ", endpoint_.HostHeader(), " failed: ", ending.text));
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
      case Ending::Kind::Closed: return;
    }
  }

  void Event(std::string name, nlohmann::json args) override {
    if (!stopping_) listener_.EventReceived(std::move(name), std::move(args));
  }

  void ServerLimits(std::int64_t maxPayload) override { maxPayload_.store(maxPayload, std::memory_order_relaxed); }

 private:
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
      connection_ = std::make_shared<WsConnection<true>>(io_, tls_, *this, outbox_, endpoint_, std::move(target),
                                                         options_.timeout);
    } else {
      connection_ = std::make_shared<WsConnection<false>>(io_, tls_, *this, outbox_, endpoint_, std::move(target),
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
  bool reconnecting_ = false;
  bool idle_ = false;
  bool stopping_ = false;

  // Shared with callers' threads.
  Outbox outbox_;
  std::atomic<std::int64_t> maxPayload_{0};
  std::mutex queryMutex_;
  std::vector<QueryParam> query_;
};

SocketIoTransport::SocketIoTransport(SocketIoEndpoint endpoint, SocketIoOptions options,
                                     SocketIoTransportListener& listener)
    : impl_(std::make_unique<Impl>(std::move(endpoint), std::move(options), listener)) {}

SocketIoTransport::~SocketIoTransport() { Stop(); }

void SocketIoTransport::Start() { impl_->Start(); }
void SocketIoTransport::Reconnect() { impl_->Reconnect(); }
bool SocketIoTransport::Send(std::uint64_t connection, std::string_view packet) {
  return impl_->Send(connection, packet);
}
void SocketIoTransport::SetQueryParam(std::string_view key, std::string_view value) {
  impl_->SetQueryParam(key, value);
}
void SocketIoTransport::Stop() { impl_->Stop(); }

}  // namespace platform
