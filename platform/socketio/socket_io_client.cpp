#include "platform/socketio/socket_io_client.h"

#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/socketio/socket_io_packet.h"
#include "platform/socketio/socket_io_transport.h"

namespace platform {

// Main thread only.
struct SocketIoClient::State {
  // Bumped by Close and by the destructor; a job from an older session is dropped.
  std::uint64_t session = 1;
  std::uint64_t connection = 0;
  std::string id;
  // Emit's scratch buffer.
  std::string packet;

  // Event handlers sit behind shared_ptr so one can be replaced, by a call to
  // On from inside itself, while it runs.
  std::unordered_map<std::string, std::shared_ptr<const EventHandler>> events;
  std::shared_ptr<const AnyEventHandler> anyEvent;
  std::function<void()> onConnect;
  std::function<void(const std::string&)> onDisconnect;
  std::function<void(const std::string&)> onError;
  std::function<void(int)> onReconnectAttempt;
  std::function<void(int)> onReconnecting;
  std::function<void(int)> onReconnect;
  std::function<void()> onReconnectFailed;

  // A handler registered for the name keeps the event from anyEvent; with neither set, the event
  // is dropped.
  void DeliverEvent(const std::string& name, const nlohmann::json& args) {
    if (auto it = events.find(name); it != events.end()) {
      std::shared_ptr<const EventHandler> handler = it->second;
      (*handler)(args);
    } else if (anyEvent) {
      std::shared_ptr<const AnyEventHandler> handler = anyEvent;
      (*handler)(name, args);
    }
  }
};

namespace {

// Calls a connection-event handler through a copy, so the handler may replace
// itself while it runs.
template <class F, class... Args>
void Call(const F& handler, Args&&... args) {
  if (!handler) return;
  F copy = handler;
  copy(std::forward<Args>(args)...);
}

}  // namespace

// Turns the transport's reports (I/O thread) into dispatcher jobs (main thread).
class SocketIoClient::Relay final : public SocketIoTransportListener {
 public:
  Relay(engine::Dispatcher& dispatcher, std::shared_ptr<State> state, std::uint64_t session)
      : dispatcher_(dispatcher), state_(std::move(state)), session_(session) {}

  void Connected(std::uint64_t connection, std::string socketId) override {
    Post([connection, id = std::move(socketId)](State& s) {
      // State is filled in before the handler runs, so onConnect can already call Emit, which
      // refuses while connection is 0.
      s.connection = connection;
      s.id = id;
      Call(s.onConnect);
    });
  }
  void Disconnected(std::string reason) override {
    Post([reason = std::move(reason)](State& s) {
      s.connection = 0;
      s.id.clear();
      Call(s.onDisconnect, reason);
    });
  }
  void Failed(std::string message) override {
    Post([message = std::move(message)](State& s) { Call(s.onError, message); });
  }
  void ReconnectAttempt(int attempt) override {
    Post([attempt](State& s) {
      Call(s.onReconnectAttempt, attempt);
      Call(s.onReconnecting, attempt);
    });
  }
  void Reconnected(int attempts) override {
    Post([attempts](State& s) { Call(s.onReconnect, attempts); });
  }
  void ReconnectFailed() override {
    Post([](State& s) { Call(s.onReconnectFailed); });
  }
  void EventReceived(std::string name, nlohmann::json args) override {
    Post([name = std::move(name), args = std::move(args)](State& s) { s.DeliverEvent(name, args); });
  }

 private:
  // The job captures copies of state_ and session_ instead of `this`, because Close destroys the
  // Relay while jobs may still wait. A Relay made in session 1 marks its jobs 1; after Close the
  // state holds 2, and those jobs do nothing.
  template <class Job>
  void Post(Job job) {
    dispatcher_.Post([state = state_, session = session_, job = std::move(job)]() mutable {
      if (state->session == session) job(*state);
    });
  }

  engine::Dispatcher& dispatcher_;
  std::shared_ptr<State> state_;
  std::uint64_t session_;
};

SocketIoClient::SocketIoClient(engine::Runtime& runtime, std::string_view url, SocketIoOptions options)
    : runtime_(runtime), options_(std::move(options)), state_(std::make_shared<State>()) {
  std::string error;
  endpoint_ = ParseSocketIoEndpoint(url, options_.path, &error);
  if (!endpoint_) engine::log::Error(engine::Str("Socket.IO: ", error));
}

// Members are destroyed in reverse order of declaration, so the transport goes before the Relay it
// holds a reference to.
SocketIoClient::~SocketIoClient() {
  if (transport_) transport_->Stop();
  ++state_->session;
}

bool SocketIoClient::Open() {
  if (!endpoint_) {
    engine::log::Error("Socket.IO: cannot open a client whose URL is unusable");
    return false;
  }
  // The transport stays from Open to Close, even after it gave up, so a repeated Open restarts it
  // within the same session.
  if (transport_) {
    transport_->Reconnect();
    return true;
  }
  relay_ = std::make_unique<Relay>(runtime_.dispatcher(), state_, state_->session);
  transport_ = std::make_unique<SocketIoTransport>(*endpoint_, options_, *relay_);
  transport_->Start();
  return true;
}

// The order matters: the transport is stopped and destroyed before the Relay it reports to, and
// the session number then cuts off jobs already posted.
void SocketIoClient::Close() {
  if (!transport_) return;
  transport_->Stop();
  transport_.reset();
  relay_.reset();
  ++state_->session;
  // This is the main thread's view: if a Connected job is still waiting, onConnect has not run, so
  // no onDisconnect is due either.
  const bool wasOpen = state_->connection != 0;
  state_->connection = 0;
  state_->id.clear();
  // Called last, with everything reset, so the handler may call Open and start a new session.
  if (wasOpen) Call(state_->onDisconnect, std::string("io client disconnect"));
}

bool SocketIoClient::IsOpen() const { return state_->connection != 0; }

const std::string& SocketIoClient::Id() const { return state_->id; }

bool SocketIoClient::Emit(std::string_view name, const nlohmann::ordered_json& arg) {
  if (!transport_ || state_->connection == 0) return false;
  // The packet's text is built in a buffer that keeps its capacity; the
  // transport copies it into the outbox as it masks it.
  std::string& packet = state_->packet;
  packet.clear();
  AppendSocketIoEvent(packet, name, arg);
  return transport_->Send(state_->connection, packet);
}

bool SocketIoClient::EmitJsonText(std::string_view name, std::string_view argJson) {
  if (!transport_ || state_->connection == 0) return false;
  std::string& packet = state_->packet;
  packet.clear();
  AppendSocketIoEventText(packet, name, argJson);
  return transport_->Send(state_->connection, packet);
}

void SocketIoClient::SetQueryParam(std::string_view key, std::string_view value) {
  // options_ feeds the transport that a later Open creates; an existing one is told separately.
  // The qualifier is needed because the member function hides the free one of the same name.
  platform::SetQueryParam(options_.query, key, value);
  if (transport_) transport_->SetQueryParam(key, value);
}

void SocketIoClient::On(std::string name, EventHandler handler) {
  if (!handler) {
    state_->events.erase(name);
    return;
  }
  // Empty handlers were turned away above, so DeliverEvent can call whatever it finds in the map.
  state_->events[std::move(name)] = std::make_shared<const EventHandler>(std::move(handler));
}

void SocketIoClient::OnAny(AnyEventHandler handler) {
  // An empty handler becomes a null pointer, since DeliverEvent tests the pointer alone and
  // calling an empty std::function throws.
  state_->anyEvent = handler ? std::make_shared<const AnyEventHandler>(std::move(handler)) : nullptr;
}

void SocketIoClient::OnConnect(std::function<void()> handler) { state_->onConnect = std::move(handler); }
void SocketIoClient::OnDisconnect(std::function<void(const std::string&)> handler) {
  state_->onDisconnect = std::move(handler);
}
void SocketIoClient::OnError(std::function<void(const std::string&)> handler) { state_->onError = std::move(handler); }
void SocketIoClient::OnReconnectAttempt(std::function<void(int)> handler) {
  state_->onReconnectAttempt = std::move(handler);
}
void SocketIoClient::OnReconnecting(std::function<void(int)> handler) { state_->onReconnecting = std::move(handler); }
void SocketIoClient::OnReconnect(std::function<void(int)> handler) { state_->onReconnect = std::move(handler); }
void SocketIoClient::OnReconnectFailed(std::function<void()> handler) {
  state_->onReconnectFailed = std::move(handler);
}

}  // namespace platform
