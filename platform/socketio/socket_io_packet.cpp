#include "platform/socketio/socket_io_packet.h"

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

bool IsPositiveInteger(const json& v) { return v.is_number_integer() && v.get<std::int64_t>() > 0; }

SocketIoPacket DecodeOpen(std::string_view payload) {
  json open = ParseJson(payload);
  if (!open.is_object()) return Make(Kind::Malformed, "open packet is not a JSON object");
  auto sid = open.find("sid");
  auto interval = open.find("pingInterval");
  auto timeout = open.find("pingTimeout");
  if (sid == open.end() || !sid->is_string()) return Make(Kind::Malformed, "open packet has no sid");
  if (interval == open.end() || !IsPositiveInteger(*interval) || timeout == open.end() ||
      !IsPositiveInteger(*timeout)) {
    return Make(Kind::Malformed, "open packet has no valid pingInterval and pingTimeout");
  }
  SocketIoPacket p = Make(Kind::Open);
  p.sid = sid->get<std::string>();
  p.pingIntervalMs = interval->get<std::int64_t>();
  p.pingTimeoutMs = timeout->get<std::int64_t>();
  if (auto max = open.find("maxPayload"); max != open.end() && IsPositiveInteger(*max)) {
    p.maxPayload = max->get<std::int64_t>();
  }
  return p;
}

SocketIoPacket DecodeEvent(std::string_view data) {
  std::string why;
  json array = ParseJson(data, &why);
  if (array.is_discarded()) return Make(Kind::Malformed, "event payload is " + why);
  if (!array.is_array()) return Make(Kind::Malformed, "event payload is not a JSON array");
  if (array.empty() || !array.front().is_string()) {
    return Make(Kind::Malformed, "event array does not start with a name");
  }
  SocketIoPacket p = Make(Kind::Event);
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
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  // An event may carry an acknowledgement id the server waits on; this client
  // never answers one, so the id is read past and the event delivered.
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  rest.remove_prefix(digits);

  switch (type) {
    case '0': {
      json answer = ParseJson(rest);
      if (!answer.is_object() || !answer.contains("sid") || !answer["sid"].is_string()) {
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
  out += argJson;
  out += ']';
}

std::string EncodeSocketIoEvent(std::string_view name, const nlohmann::ordered_json& arg) {
  std::string out;
  AppendSocketIoEvent(out, name, arg);
  return out;
}

}  // namespace platform
