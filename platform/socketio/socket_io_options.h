#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// One extra pair of the handshake query. Written as "&key=value", or "&key" when
// the value is empty; keys and values go out as they are (no escaping), because
// the server reads our own device facts back verbatim.
struct QueryParam {
  std::string key;
  std::string value;

  bool operator==(const QueryParam&) const = default;
};

// How a SocketIoClient connects and reconnects. The defaults are the ones the
// telemetry link relies on; tests shorten the delays.
struct SocketIoOptions {
  // The endpoint path on the server. Empty: the URL's own path, or "/socket.io/"
  // when the URL has none. A trailing "/" is added when missing.
  std::string path;
  // Sent after the protocol's own parameters on every handshake, in this order.
  std::vector<QueryParam> query;

  // Reconnection attempts after a lost or failed connection; 2147483647 means
  // unlimited, 0 switches reconnection off.
  int reconnectionAttempts = 2147483647;
  // The delay before the first attempt; it doubles per attempt up to the max.
  std::chrono::milliseconds reconnectionDelay{1000};
  std::chrono::milliseconds reconnectionDelayMax{5000};
  // Each delay is spread by ± this fraction of itself, at random.
  double randomizationFactor = 0.5;
  // TCP connect, TLS and WebSocket handshakes, the open packet and the
  // namespace connect must all complete within this, or the attempt fails.
  std::chrono::milliseconds timeout{20000};

  // wss:// only: a PEM file of extra certificates to trust beside the system's.
  std::string trustedCertificates;
};

}  // namespace platform
