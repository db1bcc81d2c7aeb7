#include "platform/socketio/socket_io_packet.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/json/outside_json.h"
#include "platform/socketio/json_append.h"

namespace platform {
namespace {

using Kind = SocketIoPacket::Kind;
using nlohmann::json;

// The wire in a few lines: the server opens the engine session, the socket
// joins the namespace, events flow both ways.
TEST(SocketIoPacket, DecodesTheConversationOfAConnection) {
  SocketIoPacket open = DecodeSocketIoPacket(
      R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
  ASSERT_EQ(open.kind, Kind::Open);
  EXPECT_EQ(open.sid, "e1");
  EXPECT_EQ(open.pingIntervalMs, 25000);
  EXPECT_EQ(open.pingTimeoutMs, 20000);
  EXPECT_EQ(open.maxPayload, 1000000);

  SocketIoPacket joined = DecodeSocketIoPacket(R"(40{"sid":"s1"})");
  ASSERT_EQ(joined.kind, Kind::Connect);
  EXPECT_EQ(joined.sid, "s1");

  SocketIoPacket event = DecodeSocketIoPacket(R"(42["sc_init_session",{"code":1234},"extra"])");
  ASSERT_EQ(event.kind, Kind::Event);
  EXPECT_EQ(event.name, "sc_init_session");
  EXPECT_EQ(event.args, json::parse(R"([{"code":1234},"extra"])"));

  EXPECT_EQ(EncodeSocketIoEvent("cs_log", {{"level", "info"}}), R"(42["cs_log",{"level":"info"}])");
}

// Ping times no clock could add up are held to ten minutes each, and say so.
TEST(SocketIoPacket, PingTimesPastTenMinutesAreHeldThere) {
  for (const char* huge : {"9223372036854775807", "18446744073709551615", "1e300"}) {
    const std::string text = std::string(R"(0{"sid":"e","pingInterval":)") + huge + R"(,"pingTimeout":20000})";
    const SocketIoPacket open = DecodeSocketIoPacket(text);
    ASSERT_EQ(open.kind, Kind::Open) << huge;
    EXPECT_EQ(open.pingIntervalMs, kSocketIoMaxPingMs);
    EXPECT_EQ(open.pingTimeoutMs, 20000);
    EXPECT_NE(open.message.find("held to 600000 ms"), std::string::npos) << open.message;
  }
  EXPECT_EQ(DecodeSocketIoPacket(R"(0{"sid":"e","pingInterval":25000,"pingTimeout":20000})").message, "");
}

TEST(SocketIoPacket, DecodesEveryKindItSpeaks) {
  struct Case {
    const char* frame;
    Kind kind;
  };
  const Case cases[] = {
      {"1", Kind::Close},
      {"2", Kind::Ping},
      {"2probe", Kind::Ping},
      {"3", Kind::Pong},
      {"6", Kind::Noop},
      {"41", Kind::Disconnect},
      {"41/,", Kind::Disconnect},
      {R"(42/,["x"])", Kind::Event},    // the default namespace spelled out
      {R"(4217["x",1])", Kind::Event},  // an ack id the server waits on in vain
      {R"(42["x"])", Kind::Event},
      {R"(44{"message":"no"})", Kind::ConnectError},
      {R"(44"bare text")", Kind::ConnectError},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeSocketIoPacket(c.frame).kind, c.kind) << c.frame;
  }
  EXPECT_EQ(DecodeSocketIoPacket(R"(44{"message":"not allowed","data":{}})").message, "not allowed");
  EXPECT_EQ(DecodeSocketIoPacket(R"(4217["x",1])").args, json::array({1}));
  EXPECT_EQ(DecodeSocketIoPacket(R"(42["x"])").args, json::array());
}

// Nothing the server sends may throw or be mistaken for a packet.
TEST(SocketIoPacket, RejectsWhatIsNotAPacketWithAReason) {
  struct Case {
    std::string frame;
    Kind kind;
    const char* reason;
  };
  // One level past the limit: 64 arrays inside the event's own.
  const std::string deep = "42[\"x\"," + std::string(64, '[') + std::string(64, ']') + "]";
  const Case cases[] = {
      {"", Kind::Malformed, "empty frame"},
      {"9", Kind::Malformed, "Engine.IO packet type"},
      {"4", Kind::Malformed, "empty message"},
      {"47", Kind::Malformed, "Socket.IO packet type"},
      {"42[bad json", Kind::Malformed, "not JSON"},
      {deep, Kind::Malformed, "nested 65 levels deep, over the limit of 64"},
      {R"(42{"a":1})", Kind::Malformed, "not a JSON array"},
      {"42[]", Kind::Malformed, "start with a name"},
      {"42[1,2]", Kind::Malformed, "start with a name"},
      {"40", Kind::Malformed, "no sid"},
      {R"(40{"sid":7})", Kind::Malformed, "no sid"},
      {"0{", Kind::Malformed, "not a JSON object"},
      {R"(0{"sid":"e"})", Kind::Malformed, "pingInterval"},
      {R"(0{"sid":"e","pingInterval":-1,"pingTimeout":5})", Kind::Malformed, "pingInterval"},
      {"44{oops", Kind::Malformed, "not JSON"},
      {R"(451-["file",{"_placeholder":true,"num":0}])", Kind::Unsupported, "binary"},
      {"43[1]", Kind::Unsupported, "acknowledgement"},
      {R"(42/admin,["x"])", Kind::Unsupported, "namespace /admin"},
      {"5", Kind::Unsupported, "upgrade"},
  };
  for (const Case& c : cases) {
    SocketIoPacket p = DecodeSocketIoPacket(c.frame);
    EXPECT_EQ(p.kind, c.kind) << c.frame;
    EXPECT_NE(p.message.find(c.reason), std::string::npos) << c.frame << " -> " << p.message;
  }
}

TEST(SocketIoPacket, EncodesTextsSafely) {
  EXPECT_EQ(EncodeSocketIoEvent("quote\"d", "line\nbreak"), R"(42["quote\"d","line\nbreak"])");
  EXPECT_EQ(EncodeSocketIoEvent("n", nullptr), R"(42["n",null])");
  // A broken UTF-8 byte is replaced rather than failing the whole message.
  EXPECT_EQ(EncodeSocketIoEvent("n", std::string("a\xff")), "42[\"n\",\"a\xEF\xBF\xBD\"]");
  // What goes out comes back.
  SocketIoPacket back = DecodeSocketIoPacket(EncodeSocketIoEvent("ev", {{"k", {1, 2}}}));
  EXPECT_EQ(back.name, "ev");
  // The single argument comes back wrapped in an array because args holds a list.
  EXPECT_EQ(back.args, json::parse(R"([{"k":[1,2]}])"));
}

// The encoder writes texts itself; what it writes must be, byte for byte,
// what the JSON library would, for every byte and for broken UTF-8 too.
TEST(SocketIoPacket, EncodesByteForByteWhatTheJsonLibraryWrites) {
  using Ordered = nlohmann::ordered_json;
  const auto reference = [](std::string_view name, const Ordered& arg) {
    return "42[" + engine::json::Dump(json(std::string(name))) + "," + engine::json::Dump(arg) + "]";
  };
  std::string everyByte;
  for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
  const std::string texts[] = {
      "",
      "plain",
      std::string(1, '\0'),
      everyByte,
      "\x7f\x1f\"\\/",
      "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",  // two, three and four bytes
      "\xC3",
      "\xC0\xAF",
      "\xE0\x80\xAF",
      "\xED\xA0\x80",
      "\xF4\x90\x80\x80",  // cut, overlong, surrogate, too high
      "ok\xFFok\xC3\xA9",
      "\xF0\x9F\x98",
      std::string(10000, 'x') + "\n",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(EncodeSocketIoEvent(text, text), reference(text, text))
        << json(text).dump(-1, ' ', true, json::error_handler_t::replace);
    EXPECT_EQ(EncodeSocketIoEvent("e", Ordered{{text, 1}}), reference("e", Ordered{{text, 1}}));
  }
  const Ordered values[] = {
      Ordered::parse(R"({"z":1,"a":[true,false,null,-7,18446744073709551615,1.5,2.0,1e300,-0.0],"m":{}})"),
      Ordered::array(),
      Ordered::object(),
      Ordered(std::numeric_limits<std::int64_t>::min()),
      Ordered(0.1),
      Ordered(std::numeric_limits<double>::infinity()),
      Ordered::binary({1, 2, 3}),
  };
  for (const Ordered& value : values) EXPECT_EQ(EncodeSocketIoEvent("v", value), reference("v", value));
  // A plain json value keeps its own (sorted) order.
  std::string sorted;
  AppendJson(sorted, json::parse(R"({"b":1,"a":2})"));
  EXPECT_EQ(sorted, R"({"a":2,"b":1})");
}

}  // namespace
}  // namespace platform
