/*
 * Translates between the text frames on the wire and SocketIoPacket values. Decoding has two
 * layers: the first character picks the Engine.IO packet, and only '4' leads on to the Socket.IO
 * layer, where the next digit picks the kind. A frame that cannot be used still yields a packet,
 * Malformed or Unsupported with the reason in its message, so the caller can log it and go on.
 * Encoding writes the event prefix, name and argument straight into the caller's buffer.
 */
#include "platform/socketio/socket_io_packet.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/json/outside_json.h"
#include "platform/socketio/json_append.h"

namespace platform {
namespace {

using Kind = SocketIoPacket::Kind;
using nlohmann::json;

SocketIoPacket Make(Kind kind, std::string message = {}) {
  SocketIoPacket p;
  p.kind = kind;
  p.message = std::move(message);
  return p;
}

// Parses without exceptions; a discarded value means the text was not JSON,
// or nested too deep to be handled safely (`why` says which).
json ParseJson(std::string_view text, std::string* why = nullptr) { return engine::json::ParseOutside(text, why); }

bool IsPositiveInteger(const json& v) {
  // The JSON library stores signed and unsigned integers apart. Reading each as its own type keeps
  // a value above 2^63 - 1 from turning negative.
  return v.is_number_unsigned() ? v.get<std::uint64_t>() > 0 : v.is_number_integer() && v.get<std::int64_t>() > 0;
}

// A positive number, at most `cap` (larger ones, of any size or kind, are
// `cap`); nothing for anything else. `held` is set when the cap applied.
std::optional<std::int64_t> AtMost(const json& v, std::int64_t cap, bool& held) {
  if (v.is_number_unsigned()) {
    const std::uint64_t n = v.get<std::uint64_t>();
    if (n == 0) return std::nullopt;
    // Both ping times share `held`, so a mark set by the first must survive the second. The
    // comparison is unsigned because `n` may not fit the signed type until it is capped.
    held = held || n > static_cast<std::uint64_t>(cap);
    return n > static_cast<std::uint64_t>(cap) ? cap : static_cast<std::int64_t>(n);
  }
  if (v.is_number_integer()) {
    const std::int64_t n = v.get<std::int64_t>();
    if (n <= 0) return std::nullopt;
    held = held || n > cap;
    return std::min(n, cap);
  }
  // A float is taken only as a number too large for the integers.
  if (v.is_number_float() && v.get<double>() > static_cast<double>(cap)) {
    held = true;
    return cap;
  }
  // Strings, booleans and floats within the cap, such as 25000.0, end here, and DecodeOpen then
  // reports the packet as Malformed.
  return std::nullopt;
}

SocketIoPacket DecodeOpen(std::string_view payload) {
  json open = ParseJson(payload);
  // Text that did not parse gives a discarded value, which is no object either, so this one check
  // covers both.
  if (!open.is_object()) return Make(Kind::Malformed, "open packet is not a JSON object");
  auto sid = open.find("sid");
  auto interval = open.find("pingInterval");
  auto timeout = open.find("pingTimeout");
  if (sid == open.end() || !sid->is_string()) return Make(Kind::Malformed, "open packet has no sid");
  bool held = false;
  const std::optional<std::int64_t> intervalMs =
      interval == open.end() ? std::nullopt : AtMost(*interval, kSocketIoMaxPingMs, held);
  const std::optional<std::int64_t> timeoutMs =
      timeout == open.end() ? std::nullopt : AtMost(*timeout, kSocketIoMaxPingMs, held);
  if (!intervalMs || !timeoutMs) return Make(Kind::Malformed, "open packet has no valid pingInterval and pingTimeout");
  SocketIoPacket p = Make(Kind::Open);
  p.sid = sid->get<std::string>();
  // The transport adds the two times to get its ping window: 25000 and 20000 give 45000 ms, and
  // two capped values give 1200000 ms.
  p.pingIntervalMs = *intervalMs;
  p.pingTimeoutMs = *timeoutMs;
  // Both times were found valid above, so both iterators can be dereferenced even when only one
  // was over the limit.
  if (held) {
    p.message =
        engine::Str("the server's pingInterval ", engine::json::Abbreviate(interval->dump(), 40), " and pingTimeout ",
                    engine::json::Abbreviate(timeout->dump(), 40), " are held to ", kSocketIoMaxPingMs, " ms each");
  }
  // A missing, zero or non-integer value is no error: maxPayload stays 0, which the transport's
  // Send takes as no limit.
  if (auto max = open.find("maxPayload"); max != open.end() && IsPositiveInteger(*max)) {
    // The minimum is taken before the cast, since a value above 2^63 - 1 would turn negative and
    // then count as no limit.
    p.maxPayload = max->is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                   max->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                             : max->get<std::int64_t>();
  }
  return p;
}

SocketIoPacket DecodeEvent(std::string_view data) {
  std::string why;
  json array = ParseJson(data, &why);
  if (array.is_discarded()) return Make(Kind::Malformed, "event payload is " + why);
  if (!array.is_array()) return Make(Kind::Malformed, "event payload is not a JSON array");
  // The emptiness test must come first, because front() on an empty array is undefined.
  if (array.empty() || !array.front().is_string()) {
    return Make(Kind::Malformed, "event array does not start with a name");
  }
  SocketIoPacket p = Make(Kind::Event);
  // The name is moved out before the erase, which destroys the element the reference points to.
  p.name = std::move(array.front().get_ref<std::string&>());
  array.erase(array.begin());
  p.args = std::move(array);
  return p;
}

SocketIoPacket DecodeConnectError(std::string_view data) {
  std::string why;
  json error = ParseJson(data, &why);
  if (error.is_discarded()) return Make(Kind::Malformed, "connect error payload is " + why);
  SocketIoPacket p = Make(Kind::ConnectError);
  // contains() guards the lookup, because operator[] on a non-const object inserts a missing key
  // and would change what the fallback below prints.
  if (error.is_object() && error.contains("message") && error["message"].is_string()) {
    p.message = error["message"].get<std::string>();
  } else {
    p.message = engine::json::Dump(error);
  }
  return p;
}

// A Socket.IO packet: type digit, optional "/namespace,", optional ack id, JSON data.
SocketIoPacket DecodeMessage(std::string_view body) {
  if (body.empty()) return Make(Kind::Malformed, "empty message packet");
  const char type = body.front();
  std::string_view rest = body.substr(1);
  if (type == '5' || type == '6') return Make(Kind::Unsupported, "binary packet");
  if (!rest.empty() && rest.front() == '/') {
    std::size_t comma = rest.find(',');
    std::string_view ns = rest.substr(0, comma);
    if (ns != "/") return Make(Kind::Unsupported, engine::Str("packet for namespace ", ns));
    // Without a comma the data is empty. This needs its own case: npos + 1 wraps to 0, and substr
    // would return the namespace again as data.
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  // An event may carry an acknowledgement id the server waits on; this client
  // never answers one, so the id is read past and the event delivered.
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  // In "212[\"a\"]" the type is '2', the id 12 is dropped here, and [\"a\"] is left as data.
  rest.remove_prefix(digits);

  switch (type) {
    case '0': {
      json answer = ParseJson(rest);
      if (!answer.is_object() || !answer.contains("sid") || !answer["sid"].is_string()) {
        // The transport skips malformed frames, so after a bad answer the attempt waits on until a
        // valid one comes, the link ends or its timeout expires.
        return Make(Kind::Malformed, "namespace connect answer has no sid");
      }
      SocketIoPacket p = Make(Kind::Connect);
      p.sid = answer["sid"].get<std::string>();
      return p;
    }
    case '1': return Make(Kind::Disconnect);
    case '2': return DecodeEvent(rest);
    case '3': return Make(Kind::Unsupported, "acknowledgement, and none was requested");
    case '4': return DecodeConnectError(rest);
    default: return Make(Kind::Malformed, engine::Str("unknown Socket.IO packet type '", type, "'"));
  }
}

}  // namespace

SocketIoPacket DecodeSocketIoPacket(std::string_view frame) {
  if (frame.empty()) return Make(Kind::Malformed, "empty frame");
  // The empty check above must stay ahead of this, as substr(1) throws on an empty view. The
  // payload only views the frame, while the packet returned owns its strings and outlives it.
  std::string_view payload = frame.substr(1);
  switch (frame.front()) {
    case '0': return DecodeOpen(payload);
    case '1': return Make(Kind::Close);
    case '2': return Make(Kind::Ping);
    case '3': return Make(Kind::Pong);
    case '4': return DecodeMessage(payload);
    case '5': return Make(Kind::Unsupported, "transport upgrade");
    case '6': return Make(Kind::Noop);
    default: return Make(Kind::Malformed, engine::Str("unknown Engine.IO packet type '", frame.front(), "'"));
  }
}

void AppendSocketIoEvent(std::string& out, std::string_view name, const nlohmann::ordered_json& arg) {
  // '4' is the Engine.IO message packet and '2' the Socket.IO event inside it, the same two digits
  // the decoder peels off one by one.
  out += "42[";
  AppendJsonString(out, name);
  out += ',';
  AppendJson(out, arg);
  out += ']';
}

void AppendSocketIoEventText(std::string& out, std::string_view name, std::string_view argJson) {
  out += "42[";
  AppendJsonString(out, name);
  out += ',';
  // Nothing checks the text here: "1,2" would reach the server as two arguments, so the caller
  // must pass exactly one JSON value.
  out += argJson;
  out += ']';
}

std::string EncodeSocketIoEvent(std::string_view name, const nlohmann::ordered_json& arg) {
  std::string out;
  AppendSocketIoEvent(out, name, arg);
  return out;
}

}  // namespace platform
