// The service URLs of the settings file and the remote configuration: the HTTP client's
// split and the log's cut of them, and the Socket.IO endpoint with the
// handshake target built from it. A URL the client takes must split into a
// host it can ask and a target that starts with '/'; the log's form never
// holds the query.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/http_url.h"
#include "platform/socketio/socket_io_endpoint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  const auto printable = [](const std::string& text) {
    for (const char c : text) {
      if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    }
    return true;
  };
  if (const std::optional<platform::HttpUrl> split = platform::ParseHttpUrl(url)) {
    if (split->pathAndQuery.empty() || split->pathAndQuery.front() != '/') std::abort();
    if (split->schemeHostPort.find("://") == std::string::npos) std::abort();
    // Whatever goes into the request line and the Host header as it is.
    if (!printable(split->schemeHostPort) || !printable(split->pathAndQuery)) std::abort();
  }
  const std::string shown = platform::UrlForLog(url);
  if (shown.find('?') != std::string::npos || shown.size() > url.size()) std::abort();

  // The same text as a path option too, as the telemetry's settings pass one.
  for (const std::string_view path : {std::string_view(), url.substr(0, url.size() / 2)}) {
    std::string error;
    if (const auto endpoint = platform::ParseSocketIoEndpoint(url, path, &error)) {
      if (endpoint->path.empty() || endpoint->path.back() != '/') std::abort();
      // A request line and a Host header carry no space, control or byte past ASCII.
      if (!printable(endpoint->HostHeader())) std::abort();
      if (!printable(platform::SocketIoHandshakeTarget(*endpoint, {{"code", std::string(url)}, {"v", ""}}))) {
        std::abort();
      }
    } else if (error.empty()) {
      std::abort();
    }
  }
  return 0;
}
