#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// One text frame of the Engine.IO v4 / Socket.IO v5 wire, decoded. Only the
// default namespace is spoken, and neither binary nor acknowledgement packets.
//
//   SocketIoPacket p = DecodeSocketIoPacket(R"(42["score",{"v":3}])");
//   // p.kind == Kind::Event, p.name == "score", p.args == [{"v":3}]
struct SocketIoPacket {
  enum class Kind {
    Open,          // "0{...}": the engine session's parameters
    Close,         // "1": the server ends the engine session
    Ping,          // "2": answer with a pong
    Pong,          // "3"
    Noop,          // "6"
    Connect,       // "40{"sid":...}": the socket joined the namespace
    Disconnect,    // "41": the server removed the socket
    Event,         // "42[name, args...]"
    ConnectError,  // "44{...}": the server refused the namespace connect
    Unsupported,   // well formed, but nothing this client speaks
    Malformed,     // not a packet at all
  };

  Kind kind = Kind::Malformed;
  // Open: the engine session id. Connect: the socket id.
  std::string sid;
  // Open, each ping time at most kSocketIoMaxPingMs. maxPayload is 0 when the
  // server did not say.
  std::int64_t pingIntervalMs = 0;
  std::int64_t pingTimeoutMs = 0;
  std::int64_t maxPayload = 0;
  // Event: the name, and the elements after it as an array (empty when none).
  std::string name;
  nlohmann::json args;
  // ConnectError: the server's message. Unsupported, Malformed: why. Open:
  // empty, or a warning that the server's ping times were held to the limit.
  std::string message;
};

// The longest ping interval or timeout taken from a server: ten minutes. A
// server asking for pings further apart is not keeping a link alive, and
// numbers past it (a hostile server's 2^63 - 1) would overflow the sum that
// gives the ping window; held here, a silent link is still noticed.
inline constexpr std::int64_t kSocketIoMaxPingMs = 10 * 60 * 1000;

// Never throws: a frame that does not parse, or whose JSON nests deeper than
// engine::json::kMaxDepth, comes back Malformed, with a reason.
[[nodiscard]] SocketIoPacket DecodeSocketIoPacket(std::string_view frame);

// The event packet "42[name,arg]". Object members go out in the argument's own
// order (a plain json argument is in key order); invalid UTF-8 is replaced.
// Append writes it at the end of `out`, for a caller that reuses one buffer.
std::string EncodeSocketIoEvent(std::string_view name, const nlohmann::ordered_json& arg);
void AppendSocketIoEvent(std::string& out, std::string_view name, const nlohmann::ordered_json& arg);
// The same with the argument given as JSON text (one valid value), written as it is.
void AppendSocketIoEventText(std::string& out, std::string_view name, std::string_view argJson);

// The fixed packets this client sends.
inline constexpr std::string_view kSocketIoPong = "3";
inline constexpr std::string_view kSocketIoConnect = "40";
inline constexpr std::string_view kSocketIoDisconnect = "41";

}  // namespace platform
