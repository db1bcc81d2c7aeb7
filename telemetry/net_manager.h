#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/socketio/socket_io_client.h"
#include "telemetry/cs_message.h"

namespace OSNet {

// The telemetry session: one Socket.IO connection to the log server for the
// whole run. The client announces itself with an init-session message; once
// the server answers ("sc_init_session") the session is online and messages go
// out; before that, and while reconnecting, messages are dropped with a
// warning (important ones are queued in the file "ImportantMessage" in the data
// folder instead; no sender in this game marks a message important).
// One instance per run: NetManager::Instance().
class NetManager {
 public:
  // An outgoing message kept while offline: its event and its JSON form.
  struct QueuedMessage {
    std::string event;
    nlohmann::ordered_json message;
  };

  static NetManager& Instance();
  // Closes the connection and drops the instance; the next Instance() is fresh.
  static void Destroy();

  NetManager() = default;
  ~NetManager();
  NetManager(const NetManager&) = delete;
  NetManager& operator=(const NetManager&) = delete;

  std::deque<QueuedMessage> queueImportantMessage;
  std::unique_ptr<platform::SocketIoClient> manager;
  std::function<void(platform::SocketIoClient&)> OnStartListening;
  std::string uri;

  // Opens the connection with the handshake facts of this device.
  void Start(const std::string& uri);
  void Send(const std::string& eventConst, const CSMessage& message, bool isImportant);
  // Session started, the connection exists and its socket is open.
  bool IsOnline() const;
  // Sends everything waiting in the offline queue, then writes the empty queue.
  void PushQueue();
  void StartSession();
  void Restart();
  bool isSessionStarted() const { return _isSessionStarted; }
  // The path of the offline queue file.
  static std::string QueueFilePath();
  // The newest kMaxQueuedMessages messages are kept while offline, in memory
  // and in the file; older ones are dropped, and the drop is told.
  static constexpr std::size_t kMaxQueuedMessages = 1000;
  // A queue file of the newest messages is a few hundred KiB; one past this
  // was not written by the queue and is moved aside unread.
  static constexpr std::size_t kMaxQueueFileBytes = 8u << 20;
  // An offline queue file's text: its newest kMaxQueuedMessages messages in
  // order and how many older ones it held; `readable` false when the text is
  // not a queue file.
  struct QueueFile {
    bool readable = false;
    std::vector<QueuedMessage> messages;
    std::size_t dropped = 0;
  };
  [[nodiscard]] static QueueFile DecodeQueueFile(std::string_view text);

 private:
  void LoadEvents();
  void Listen(platform::SocketIoClient& client);
  void OnServerConnect();
  void Deliver(const std::string& event, const nlohmann::json& args);
  void SendInitSession();
  void RequestDeviceId();
  // The persisted queue appended to the one in memory; a file that cannot be
  // read as a queue is moved aside (never overwritten) with one error, and
  // reads as empty.
  void LoadQueue();
  void WriteQueue();
  // Appends, dropping the oldest past kMaxQueuedMessages.
  void Enqueue(QueuedMessage message);

  bool _isSessionStarted = false;
  // Messages dropped from the full queue since it was last sent.
  std::size_t _droppedFromQueue = 0;
};

}  // namespace OSNet
