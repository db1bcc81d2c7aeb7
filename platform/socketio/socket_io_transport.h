#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/socketio/socket_io_endpoint.h"
#include "platform/socketio/socket_io_options.h"

namespace platform {

// What a SocketIoTransport reports. Every call comes on the transport's I/O
// thread, one at a time; none comes after SocketIoTransport::Stop returns.
class SocketIoTransportListener {
 public:
  virtual ~SocketIoTransportListener() = default;
  // The socket joined the namespace. `connection` numbers this connection for
  // SocketIoTransport::Send; it is never 0 and never reused.
  virtual void Connected(std::uint64_t connection, std::string socketId) = 0;
  // A joined socket is gone: "io server disconnect" (the server removed it),
  // "ping timeout", "transport close", "transport error".
  virtual void Disconnected(std::string reason) = 0;
  // A connection attempt failed, or the server refused the namespace connect.
  virtual void Failed(std::string message) = 0;
  // Reconnection attempt `attempt` (1, 2, ...) is about to start.
  virtual void ReconnectAttempt(int attempt) = 0;
  // A reconnection succeeded after `attempts` attempts; Connected follows.
  virtual void Reconnected(int attempts) = 0;
  // Every allowed attempt failed; the transport waits for Reconnect.
  virtual void ReconnectFailed() = 0;
  // A server event: its name and the arguments after it, as a JSON array.
  virtual void EventReceived(std::string name, nlohmann::json args) = 0;
};

// The network half of a SocketIoClient: one I/O thread that connects over
// WebSocket (TLS for wss), speaks the Engine.IO and namespace handshakes,
// answers pings, notices a silent server, reconnects with backoff, reads events
// and writes what Send queues. All Beast and Asio code lives behind this class:
// Beast connects and speaks the HTTP upgrade; the WebSocket frames both ways
// are our own (websocket_frames.h), so writes can be gathered.
//
//   SocketIoTransport transport(endpoint, options, listener);
//   transport.Start();                        // connects; listener hears the rest
//   transport.Send(connection, "42[\"hi\",1]");
//   transport.Stop();                         // "41", close frame, thread joined
//
// How a packet leaves. Send frames it (WebSocket header, then the payload under
// the all-zero mask key; the .cpp says why) at the end of one shared byte
// buffer, the outbox, so every write takes all that is
// waiting at once, in the order it was queued. The outbox's lock orders the
// writers: only one of them writes at a time, and the caller goes first when
// the line is free.
// - Idle, plain TCP: the caller writes its frame itself, one non-blocking
//   send() under the lock (the lock is never held across a wait), so a lone event reaches the server without waiting
//   for a thread hop. Then the outbox is marked busy and the I/O thread asked
//   to come round: the events that follow in a burst only append, and go out
//   together in its next write, instead of one send() each.
// - Whatever that send() could not take (the socket's buffer is full, the
//   server reads slowly) stays in the outbox for the I/O thread too. The
//   caller never waits on the socket.
// - Busy: callers only append; the I/O thread writes the whole outbox with one
//   asynchronous write and takes the next batch when it completes, until the
//   outbox is empty, then hands the line back.
// - TLS: the session state belongs to the I/O thread, so every packet goes
//   the busy way (still one write per batch).
// The I/O thread's own frames (pong, namespace connect, goodbye) join the same
// outbox, so nothing is ever interleaved. The descriptor callers write to is
// withdrawn under the lock before the socket closes, so a caller never writes
// to a closed descriptor, nor to one reused by the next connection.
class SocketIoTransport {
 public:
  SocketIoTransport(SocketIoEndpoint endpoint, SocketIoOptions options, SocketIoTransportListener& listener);
  // Stops.
  ~SocketIoTransport();
  SocketIoTransport(const SocketIoTransport&) = delete;
  SocketIoTransport& operator=(const SocketIoTransport&) = delete;

  // Starts the I/O thread and the first connection attempt. Once only.
  void Start();
  // After the transport gave up (reconnection off or exhausted), starts a
  // fresh attempt; otherwise nothing.
  void Reconnect();
  // Sends a packet (a text frame's payload) on `connection`, or queues it
  // behind the packets before it. False, and nothing sent, when that
  // connection is no longer the live one or the packet is over the server's
  // maximum payload. Safe from any thread; never blocks on the network.
  [[nodiscard]] bool Send(std::uint64_t connection, std::string_view packet);
  // Replaces or appends a handshake pair; the next handshake carries it.
  void SetQueryParam(std::string_view key, std::string_view value);
  // Sends what is queued, then "41" and a close frame when connected, for at
  // most a second; then joins the I/O thread. Idempotent.
  void Stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
