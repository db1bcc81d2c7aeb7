#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/socketio/socket_io_client.h"

namespace platform::testing {

// Records a client's connection events as short lines, in the order the main
// thread heard them: "connect", "disconnect ping timeout", "error ...",
// "reconnect_attempt 1", "reconnecting 1", "reconnect 1", "reconnect_failed".
struct SocketIoJournal {
  std::vector<std::string> lines;

  void Attach(SocketIoClient& client) {
    client.OnConnect([this] { lines.push_back("connect"); });
    client.OnDisconnect([this](const std::string& reason) { lines.push_back("disconnect " + reason); });
    client.OnError([this](const std::string& message) { lines.push_back("error " + message); });
    client.OnReconnectAttempt([this](int n) { lines.push_back("reconnect_attempt " + std::to_string(n)); });
    client.OnReconnecting([this](int n) { lines.push_back("reconnecting " + std::to_string(n)); });
    client.OnReconnect([this](int n) { lines.push_back("reconnect " + std::to_string(n)); });
    client.OnReconnectFailed([this] { lines.push_back("reconnect_failed"); });
  }

  // Lines that start with `prefix`.
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const std::string& line : lines) n += line.starts_with(prefix) ? 1 : 0;
    return n;
  }

  // The lines with every "error ..." cut to "error", for comparing sequences
  // whose messages come from the operating system.
  std::vector<std::string> Shape() const {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(line.starts_with("error ") ? "error" : line);
    return out;
  }
};

}  // namespace platform::testing
