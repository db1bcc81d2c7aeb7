#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/socketio/socket_io_options.h"

namespace platform {

// Where a Socket.IO server listens, from a URL such as
// "http://127.0.0.1:3000/publish/" (http and ws are plain, https and wss TLS).
struct SocketIoEndpoint {
  bool tls = false;
  std::string host;  // without brackets for an IPv6 literal
  std::string port;  // as text, for the resolver
  std::string path;  // always ends with "/"

  // The Host header: the host, and the port when it is not the scheme's default.
  std::string HostHeader() const;
};

// nullopt, with `error` saying why, when the URL is not one this client reaches.
// `path` (from SocketIoOptions) overrides the URL's path when not empty.
[[nodiscard]] std::optional<SocketIoEndpoint> ParseSocketIoEndpoint(std::string_view url, std::string_view path,
                                                                    std::string* error);

// The WebSocket handshake request target:
// path?EIO=4&transport=websocket&key=value&key... with the extra pairs in order.
// Bytes no HTTP request line may carry (spaces, controls, non-ASCII) are
// percent-encoded, with a warning; everything else goes out as it is.
std::string SocketIoHandshakeTarget(const SocketIoEndpoint& endpoint, const std::vector<QueryParam>& query);

// Replaces the value of `key` where it stands, or appends the pair.
void SetQueryParam(std::vector<QueryParam>& query, std::string_view key, std::string_view value);

}  // namespace platform
