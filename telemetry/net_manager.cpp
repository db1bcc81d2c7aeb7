/*
 * Keeps a Socket.IO connection for the run and carries messages both ways. Start builds the
 * client, attaches its handlers and then opens it; the connect handler or the device id answer
 * sends CSInitSession, and StartSession marks the link as usable. Until then Send drops ordinary
 * messages and puts important ones in a queue mirrored to a file, which PushQueue empties when the
 * session starts. Incoming events go through Deliver, which decodes and runs them. Reconnecting or
 * Restart clears _isSessionStarted, so StartSession has to be called again.
 */
#include "telemetry/net_manager.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/core/game_version.h"
#include "engine/core/log.h"
#include "engine/files/move_aside.h"
#include "engine/files/whole_file.h"
#include "engine/json/outside_json.h"
#include "engine/runtime/run_scoped.h"
#include "platform/device/advertising_id.h"
#include "platform/files/atomic_file.h"
#include "telemetry/account_manager.h"
#include "telemetry/client_messages.h"
#include "telemetry/core_events.h"
#include "telemetry/server_message_registry.h"

namespace OSNet {

namespace {

constexpr int kQueueFileVersion = 1;
// How much of a message, or of a text a server chose, one log line quotes: a
// hostile or broken server must not turn its payloads into megabytes of log.
constexpr std::size_t kLoggedLength = 1024;

// The one place the static facade reaches the run.
engine::Runtime& Rt() { return engine::Runtime::Get(); }
// Holds a pointer rather than the manager itself, so Destroy can end it before the run does and
// Instance can make a new one.
std::unique_ptr<NetManager>& Slot() { return engine::RunScoped<std::unique_ptr<NetManager>>(Rt()); }

// The device's local wall-clock time as text, for the message log.
std::string LocalTimeText() {
  // The offset is added by hand and gmtime_r then applies no zone of its own: 330 minutes adds
  // 19,800 seconds, so 10:00 UTC prints as 15:30.
  const std::time_t now = std::time(nullptr) + static_cast<std::time_t>(Rt().device().utcOffsetMinutes) * 60;
  std::tm t{};
  gmtime_r(&now, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
  return text;
}

// Writes three log lines: local time, kind, then the text cut to kLoggedLength.
void LogMessageText(const std::string& kind, std::string_view text) {
  engine::log::Warning(LocalTimeText());
  engine::log::Warning(kind);
  engine::log::Warning(engine::json::Abbreviate(text, kLoggedLength));
}

// For received messages, which exist as a JSON value; Send already has its text and calls
// LogMessageText directly.
template <class BasicJson>
void LogMessage(const std::string& kind, const BasicJson& message) {
  LogMessageText(kind, engine::json::Dump(message));
}

}  // namespace

NetManager& NetManager::Instance() {
  std::unique_ptr<NetManager>& slot = Slot();
  if (!slot) slot = std::make_unique<NetManager>();
  return *slot;
}

// The destructor closes the connection; a later Instance() starts with a new manager that has no
// client until Start.
void NetManager::Destroy() { Slot().reset(); }

NetManager::~NetManager() {
  if (manager) manager->Close();
}

std::string NetManager::QueueFilePath() { return Rt().device().dataFolder + "/ImportantMessage"; }

void NetManager::Start(const std::string& startUri) {
  // Restart passes uri itself, so this can be a self-assignment, which std::string permits.
  uri = startUri;
  OnStartListening = [this](platform::SocketIoClient& client) { Listen(client); };

  const engine::DeviceFacts& device = Rt().device();
  platform::SocketIoOptions options;
  // Whole hours of the UTC offset, toward zero: +5:30 gives 5, -3:30 gives -3.
  options.query = {{"version", device.appVersion},
                   {"platform", AccountManager::Instance().Platform()},
                   {"timezone", std::to_string(device.utcOffsetMinutes / 60)},
                   // The language the player reads, not merely the system's.
                   {"language", Rt().localization().current().englishName()},
                   {"code", std::to_string(AccountManager::Instance().Code())}};
  manager = std::make_unique<platform::SocketIoClient>(Rt(), uri, options);
  // Handlers are attached here and in LoadEvents before Open, so that no early event finds them
  // missing.
  OnStartListening(*manager);
  LoadEvents();
  // A failed open is only logged; the client stays in place and the device id is still requested.
  if (!manager->Open()) engine::log::Error(engine::Str("NetManager: cannot open the connection to ", uri));
  if (!AccountManager::Instance().DeviceId()) RequestDeviceId();
}

// Sends the init session itself if the socket is already open when the id arrives; otherwise
// OnServerConnect sends it. The callback looks the manager up again instead of capturing this,
// because the manager may have been destroyed or replaced by then.
void NetManager::RequestDeviceId() {
  platform::AdvertisingId::Of(Rt()).Request([](const std::optional<std::string>& id) {
    AccountManager::Instance().SetDeviceId(id.value_or("UnSupported"));
    NetManager& net = NetManager::Instance();
    if (net.manager && net.manager->IsOpen()) net.SendInitSession();
  });
}

void NetManager::Listen(platform::SocketIoClient& client) {
  client.OnConnect([this] { OnServerConnect(); });
  client.OnDisconnect([](const std::string&) { engine::log::Info("OnDisconnect"); });
  client.OnError([](const std::string&) { engine::log::Info("OnError"); });
  client.OnReconnect([](int) { engine::log::Info("Reconnected"); });
  client.OnReconnecting([this](int) {
    // The new socket needs its own session. Until StartSession runs again IsOnline is false, so
    // ordinary messages are dropped and important ones are queued.
    _isSessionStarted = false;
    engine::log::Info("Reconnecting");
  });
  client.OnReconnectAttempt([](int) { engine::log::Info("ReconnectAttempt"); });
  client.OnReconnectFailed([] { engine::log::Info("ReconnectFailed"); });
}

void NetManager::OnServerConnect() {
  engine::log::Info("Connected");
  engine::log::Info(manager->IsOpen() ? "True" : "False");
  // The next handshake (a reconnection) tells the server which socket this was.
  manager->SetQueryParam("session", manager->Id());
  // Without an id yet, the message waits for the callback in RequestDeviceId.
  if (AccountManager::Instance().DeviceId()) SendInitSession();
}

// Built at the moment of sending, so it carries the account's current id and token.
void NetManager::SendInitSession() { CSInitSession(Rt().device()).Send(false); }

void NetManager::LoadEvents() {
  for (const auto& [event, factory] : ServerMessageRegistry::Catalogue().kinds()) {
    // The handler copies the event name, since it runs long after this loop has ended.
    manager->On(event, [this, event = event](const nlohmann::json& args) { Deliver(event, args); });
  }
  manager->OnAny([](const std::string& event, const nlohmann::json&) {
    engine::log::Warning(
        engine::json::Abbreviate(engine::Str("NetManager: no message kind for event '", event, "'"), kLoggedLength));
  });
}

void NetManager::Deliver(const std::string& event, const nlohmann::json& args) {
  std::unique_ptr<SCMessage> message = ServerMessageRegistry::Catalogue().Make(event);
  std::string error;
  // Only the first argument is used: [{"x":1}, 2] gives {"x":1}. An empty list, or anything that
  // is not a list, gives null, and the kind's Decode decides whether to accept it.
  const nlohmann::json payload = args.is_array() && !args.empty() ? args[0] : nlohmann::json();
  if (!message->Decode(payload, error)) {
    engine::log::Warning(engine::json::Abbreviate(
        engine::Str("NetManager: '", event, "' does not decode (", error, "); not delivered"), kLoggedLength));
    return;
  }
  LogMessage(message->KindName(), message->ToJson());
  // Runs only after a successful decode, so OnData does not see a half-filled message.
  message->OnData();
}

void NetManager::Send(const std::string& eventConst, const CSMessage& message, bool isImportant) {
  // One text serves the log and the wire (the log's differs only where a
  // kind masks a credential).
  const std::string text = message.ToJsonText();
  const std::optional<std::string> masked = message.MaskedText();
  // Logged before the online check, so a message in the log may have been dropped or queued rather
  // than sent.
  LogMessageText(message.KindName(), masked ? *masked : text);
  const bool online = IsOnline();
  // CS_INIT_SESSION is exempt because it goes out before the session starts, when IsOnline is
  // still false.
  if (!online && !isImportant && eventConst != CoreEvents::CS_INIT_SESSION) {
    engine::log::Warning("<color=#0092cc>TarvoSDK: Not online</color>");
    return;
  }
  if (!online && isImportant) {
    // Messages left by an earlier run are read in first; otherwise WriteQueue would replace their
    // file with this message alone.
    if (queueImportantMessage.empty()) LoadQueue();
    Enqueue({eventConst, message.ToJson()});
    WriteQueue();
    return;
  }
  // Reached when online, or by an unimportant CS_INIT_SESSION in any state. A failed emit is
  // logged and the message is not queued.
  if (manager && !manager->EmitJsonText(eventConst, text)) {
    engine::log::Warning(engine::Str("NetManager: '", eventConst, "' not sent, the socket is not open"));
  }
}

// Needs both the session flag and an open socket: the flag alone can outlast a disconnect, and a
// socket can be open before its session starts.
bool NetManager::IsOnline() const { return _isSessionStarted && manager && manager->IsOpen(); }

void NetManager::StartSession() {
  _isSessionStarted = true;
  PushQueue();
}

void NetManager::PushQueue() {
  // The file mirrors the queue in memory; it only adds to an empty one (what
  // an earlier run left behind), or each message would go out twice.
  if (queueImportantMessage.empty()) LoadQueue();
  if (_droppedFromQueue > 0) {
    engine::log::Warning(
        engine::Str("NetManager: ", _droppedFromQueue, " queued message", _droppedFromQueue == 1 ? " was" : "s were",
                    " dropped while offline (the queue keeps ", "the newest ", kMaxQueuedMessages, ")"));
    _droppedFromQueue = 0;
  }
  // Sends oldest first. Each message leaves the queue before it is emitted, so the loop ends after
  // one pass even if the socket closes; a failed one is logged as lost.
  while (!queueImportantMessage.empty()) {
    QueuedMessage next = std::move(queueImportantMessage.front());
    queueImportantMessage.pop_front();
    if (manager && !manager->Emit(next.event, next.message)) {
      engine::log::Warning(engine::Str("NetManager: queued '", next.event, "' lost, the socket closed"));
    }
  }
  // Replaces the file with an empty list, so the next run does not send these messages again.
  WriteQueue();
}

// Reconnects to the address last given to Start. The queue in memory is untouched and goes out at
// the next StartSession.
void NetManager::Restart() {
  if (manager) manager->Close();
  manager.reset();
  _isSessionStarted = false;
  Start(uri);
}

void NetManager::Enqueue(QueuedMessage message) {
  queueImportantMessage.push_back(std::move(message));
  while (queueImportantMessage.size() > kMaxQueuedMessages) {
    // Only the first drop since the last PushQueue warns here; the counter keeps rising and
    // PushQueue reports the total, so a long time offline does not flood the log.
    if (_droppedFromQueue++ == 0) {
      engine::log::Warning(engine::Str("NetManager: the offline queue is full; it keeps the newest ",
                                       kMaxQueuedMessages, " messages and drops the oldest"));
    }
    queueImportantMessage.pop_front();
  }
}

// Both callers check that the queue in memory is empty first; loading on top of a filled one would
// duplicate messages.
void NetManager::LoadQueue() {
  const std::string path = QueueFilePath();
  std::string why;
  bool missing = false;
  // A missing or empty file means no queue. A failed read leaves text unset and its reason in why,
  // and then takes the same path as a file that does not decode.
  const std::optional<std::string> text = engine::ReadWholeFile(path, kMaxQueueFileBytes, &why, &missing);
  if (missing || (text && text->empty())) return;  // no queue left behind
  QueueFile file;
  if (text) {
    file = DecodeQueueFile(*text);
    if (!file.readable) why = "it is not a queue file";
  }
  if (!file.readable) {
    // Kept for whoever wants to look, and never written over by the next queue.
    std::string moveError;
    const std::optional<std::string> aside = engine::MoveAside(path, {}, &moveError);
    engine::log::Error(engine::Str("NetManager: the offline queue file '", path, "' cannot be used (", why, "); ",
                                   aside ? "moved it aside to '" + *aside + "'" : moveError,
                                   "; the queue starts empty"));
    return;
  }
  if (file.dropped > 0) {
    engine::log::Warning(engine::Str("NetManager: the offline queue file held ", file.dropped + file.messages.size(),
                                     " messages; kept the newest ", file.messages.size(), " and dropped ",
                                     file.dropped));
  }
  // The file's messages are already cut to the cap and the queue was empty, so Enqueue drops none
  // here.
  for (QueuedMessage& m : file.messages) Enqueue(std::move(m));
}

NetManager::QueueFile NetManager::DecodeQueueFile(std::string_view text) {
  QueueFile out;
  const nlohmann::ordered_json file = engine::json::ParseOutsideOrdered(text);
  // is_discarded marks text that did not parse. Returning out as it stands leaves readable unset,
  // which makes LoadQueue move the file aside.
  if (file.is_discarded() || !file.is_object() || !file.contains("messages") || !file["messages"].is_array()) {
    return out;
  }
  out.readable = true;
  const auto& messages = file["messages"];
  // The newest are the last: skip whole entries up to the cap from the end.
  const std::size_t skipped = messages.size() > kMaxQueuedMessages ? messages.size() - kMaxQueuedMessages : 0;
  out.dropped = skipped;
  for (std::size_t i = skipped; i < messages.size(); ++i) {
    const auto& entry = messages[i];
    // An entry without a text event or a message is passed over; dropped does not count it, as it
    // covers only those cut by the cap.
    if (entry.is_object() && entry.contains("event") && entry["event"].is_string() && entry.contains("message")) {
      out.messages.push_back({entry["event"].get<std::string>(), entry["message"]});
    }
  }
  return out;
}

// Rewrites the whole file from memory, so the queue must hold everything worth keeping before this
// is called.
void NetManager::WriteQueue() {
  nlohmann::ordered_json file = {{"version", kQueueFileVersion}};
  engine::StampGameVersion(file, Rt().device().gameVersion());
  file["messages"] = nlohmann::ordered_json::array();
  for (const QueuedMessage& m : queueImportantMessage) {
    file["messages"].push_back({{"event", m.event}, {"message", m.message}});
  }
  // Written beside the file and renamed over it, so a crash mid-write leaves the
  // previous queue whole.
  std::string error;
  // On failure the messages stay in memory and can still be sent in this run.
  if (!platform::WriteFileAtomically(QueueFilePath(), engine::json::Dump(file), &error)) {
    std::fprintf(stderr, "Exception caught in process: %s\n", error.c_str());
  }
}

}  // namespace OSNet
