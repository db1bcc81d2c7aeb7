/*
 * Turns a configured URL and path into the host, port and path to connect to, and builds the
 * request target of the WebSocket handshake from them. Parsing goes left to right through the
 * character check, scheme, host, port and path, and the first step that fails ends it with nullopt
 * and a reason. The port and path are brought into one fixed form here, which the Host header and
 * the handshake target then rely on. Nothing is kept between calls.
 */
#include "platform/socketio/socket_io_endpoint.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"

namespace platform {
namespace {

// A null `error` is allowed and drops the reason.
std::optional<SocketIoEndpoint> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

// The accepted range is 0x21 to 0x7e, so DEL fails along with the space, controls and bytes from
// 0x80 up.
bool FitsRequestLine(unsigned char c) { return c > 0x20 && c < 0x7f; }

// Appends `text`, percent-encoding what cannot stand in a request line; returns
// whether anything had to be encoded.
bool AppendRaw(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  bool encoded = false;
  for (unsigned char c : text) {
    if (FitsRequestLine(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // One hex digit per half of the byte: 0xC3 gives 'C' and '3', so "%C3".
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
      encoded = true;
    }
  }
  return encoded;
}

}  // namespace

std::string SocketIoEndpoint::HostHeader() const {
  // The parser strips the brackets of an IPv6 literal, so a colon in the host means they must go
  // back: "::1" on plain port 3000 gives "[::1]:3000".
  std::string out = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  if (port != (tls ? "443" : "80")) out += ":" + port;
  return out;
}

std::optional<SocketIoEndpoint> ParseSocketIoEndpoint(std::string_view url, std::string_view path, std::string* error) {
  // The host goes into the Host header and the path into the request line as
  // they are: a line break there would forge a header of its own.
  for (const std::string_view text : {url, path}) {
    if (!std::all_of(text.begin(), text.end(), [](char c) { return FitsRequestLine(static_cast<unsigned char>(c)); })) {
      return Fail(error, "the Socket.IO URL or path holds a space, a control character or a byte past ASCII");
    }
  }
  SocketIoEndpoint endpoint;
  std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) {
    return Fail(error, engine::Str("no scheme in Socket.IO URL '", url, "'"));
  }
  std::string_view scheme = url.substr(0, schemeEnd);
  if (scheme == "http" || scheme == "ws") {
    endpoint.tls = false;
  } else if (scheme == "https" || scheme == "wss") {
    endpoint.tls = true;
  } else {
    return Fail(error, engine::Str("unsupported scheme '", scheme, "' in Socket.IO URL '", url, "'"));
  }

  std::string_view rest = url.substr(schemeEnd + 3);
  std::size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  // The npos case needs its own branch, because substr throws when it starts past the end.
  std::string_view tail = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
  if (authority.find('@') != std::string_view::npos) {
    return Fail(error, engine::Str("credentials in Socket.IO URL '", url, "' are not supported"));
  }

  std::string_view host = authority;
  std::string_view port;
  // Brackets come first, since the colons inside an IPv6 address would otherwise be taken for the
  // port separator. "[::1]:3000" gives host "::1" and port "3000".
  if (authority.starts_with('[')) {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      return Fail(error, engine::Str("unclosed IPv6 address in Socket.IO URL '", url, "'"));
    }
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (after.starts_with(':'))
      port = after.substr(1);
    else if (!after.empty())
      host = {};
  } else if (std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  // This also catches "[::1]x", where the branch above cleared the host because the text after the
  // bracket is not a port.
  if (host.empty()) {
    return Fail(error, engine::Str("no host in Socket.IO URL '", url, "'"));
  }
  endpoint.host = std::string(host);
  if (port.empty()) {
    endpoint.port = endpoint.tls ? "443" : "80";
  } else {
    int value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The end check rejects "80x", which from_chars reads as 80 and stops; a number too big for
    // int shows up in `ec`.
    if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
      return Fail(error, engine::Str("bad port '", port, "' in Socket.IO URL '", url, "'"));
    }
    // Writing the number back drops leading zeros, so "0080" becomes "80" and HostHeader can
    // compare ports as text.
    endpoint.port = std::to_string(value);
  }

  std::string_view urlPath = tail.substr(0, tail.find_first_of("?#"));
  // The character right after the path tells a query from a fragment; a fragment is dropped
  // without an error.
  if (tail.size() > urlPath.size() && tail[urlPath.size()] == '?') {
    return Fail(error,
                engine::Str("Socket.IO URL '", url, "' carries a query; pass extra pairs in SocketIoOptions::query"));
  }
  if (!path.empty()) {
    endpoint.path = std::string(path);
  } else if (urlPath.empty() || urlPath == "/") {
    endpoint.path = "/socket.io/";
  } else {
    endpoint.path = std::string(urlPath);
  }
  if (!endpoint.path.starts_with('/')) endpoint.path.insert(0, "/");
  if (!endpoint.path.ends_with('/')) endpoint.path += '/';
  return endpoint;
}

std::string SocketIoHandshakeTarget(const SocketIoEndpoint& endpoint, const std::vector<QueryParam>& query) {
  std::string target = endpoint.path;
  target += "?EIO=4&transport=websocket";
  for (const QueryParam& param : query) {
    target += '&';
    bool encoded = AppendRaw(target, param.key);
    if (!param.value.empty()) {
      target += '=';
      // The non-short-circuit form matters: `||` would skip appending the value whenever the key
      // had been encoded.
      encoded |= AppendRaw(target, param.value);
    }
    if (encoded) {
      engine::log::Warning(engine::Str("Socket.IO handshake pair '", param.key,
                                       "' holds bytes a request line cannot carry; they were percent-encoded"));
    }
  }
  return target;
}

void SetQueryParam(std::vector<QueryParam>& query, std::string_view key, std::string_view value) {
  // Only the first pair with this key is changed; later duplicates keep their values.
  auto it = std::find_if(query.begin(), query.end(), [&](const QueryParam& p) { return p.key == key; });
  if (it != query.end()) {
    it->value = std::string(value);
  } else {
    query.push_back({std::string(key), std::string(value)});
  }
}

}  // namespace platform
