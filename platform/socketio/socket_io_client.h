#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/socketio/socket_io_endpoint.h"
#include "platform/socketio/socket_io_options.h"

namespace engine {
class Runtime;
}

namespace platform {

class SocketIoTransport;

// A Socket.IO client (Engine.IO v4 over WebSocket, Socket.IO v5, the default
// namespace). The network runs on a thread of its own; every handler runs on
// the main thread, from the runtime's dispatcher at the start of a frame.
//
//   SocketIoClient client(runtime, "http://127.0.0.1:3000/publish/", options);
//   client.OnConnect([&] { (void)client.Emit("hello", {{"v", 1}}); });
//   client.On("score", [](const nlohmann::json& args) { ... args[0] ... });
//   if (!client.Open()) { /* the URL was bad; the log says why */ }
//
// Reconnection follows the options: after a lost connection, a failed attempt,
// a refused namespace connect (OnError) or a socket the server removed
// (OnDisconnect "io server disconnect") the client waits the backoff delay,
// reports the attempt, and tries again. One handler per slot: setting one
// replaces the last.
// The runtime must outlive the client.
class SocketIoClient {
 public:
  using EventHandler = std::function<void(const nlohmann::json& args)>;
  using AnyEventHandler = std::function<void(const std::string& name, const nlohmann::json& args)>;

  // Nothing connects until Open. A URL this client cannot reach is logged here
  // and makes Open fail.
  SocketIoClient(engine::Runtime& runtime, std::string_view url, SocketIoOptions options = {});
  // Closes without calling any handler.
  ~SocketIoClient();
  SocketIoClient(const SocketIoClient&) = delete;
  SocketIoClient& operator=(const SocketIoClient&) = delete;

  // Starts connecting (or starts over, after the client gave up). False only
  // when the URL is unusable. Opening an open client does nothing.
  [[nodiscard]] bool Open();
  // Sends what was emitted, says goodbye to the server ("41", close frame) and
  // stops the network thread; waits at most about a second. Events not yet
  // delivered are dropped; an open socket reports OnDisconnect("io client
  // disconnect") before Close returns.
  void Close();
  // True from the connect handler on until the disconnect handler.
  bool IsOpen() const;
  // The socket id the server gave this connection; empty when not open.
  const std::string& Id() const;

  // Queues event `name` with one JSON argument, no acknowledgement; an object's
  // members reach the wire in its own order. False, and nothing sent, when not
  // open (the caller decides whether to keep it). Never blocks on the network.
  [[nodiscard]] bool Emit(std::string_view name, const nlohmann::ordered_json& arg);
  // The same, for an argument already written as JSON text by the caller's
  // own serializer (one valid JSON value); it goes on the wire as it is.
  [[nodiscard]] bool EmitJsonText(std::string_view name, std::string_view argJson);

  // Replaces the value of a handshake pair where it stands, or appends it; the
  // next handshake (a reconnection) carries it.
  void SetQueryParam(std::string_view key, std::string_view value);

  // Server events: the handler gets the arguments after the name, as a JSON
  // array. OnAny hears the events that have no handler of their own. An empty
  // handler removes the one set before.
  void On(std::string name, EventHandler handler);
  void OnAny(AnyEventHandler handler);

  void OnConnect(std::function<void()> handler);
  // The reason: "io server disconnect", "io client disconnect", "ping timeout",
  // "transport close" or "transport error".
  void OnDisconnect(std::function<void(const std::string& reason)> handler);
  // A connection attempt failed, or the server refused the connection.
  void OnError(std::function<void(const std::string& message)> handler);
  // Before each reconnection attempt, numbered from 1: "reconnect_attempt",
  // then "reconnecting" with the same number.
  void OnReconnectAttempt(std::function<void(int attempt)> handler);
  void OnReconnecting(std::function<void(int attempt)> handler);
  // A reconnection succeeded after `attempts` attempts; the connect handler
  // runs next.
  void OnReconnect(std::function<void(int attempts)> handler);
  // The allowed attempts ran out.
  void OnReconnectFailed(std::function<void()> handler);

 private:
  struct State;
  class Relay;

  engine::Runtime& runtime_;
  SocketIoOptions options_;
  std::optional<SocketIoEndpoint> endpoint_;
  // Handlers and the main thread's view of the connection, shared with the
  // jobs waiting in the dispatcher: a job may outlive the client, or belong to
  // a session that Close ended, and checks which before it touches anything.
  std::shared_ptr<State> state_;
  // The network side of the current session, and the listener that turns its
  // reports into dispatcher jobs; both live from Open to Close.
  std::unique_ptr<Relay> relay_;
  std::unique_ptr<SocketIoTransport> transport_;
};

}  // namespace platform
