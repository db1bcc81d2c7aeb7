#include "platform/socketio/socket_io_packet.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using Kind = SocketIoPacket::Kind;
using nlohmann::json;

// The wire in a few lines: the server opens the engine session, the socket
// joins the namespace, events flow both ways.
TEST(SocketIoPacket, DecodesTheConversationOfAConnection) {
  SocketIoPacket open =
      DecodeSocketIoPacket(R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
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
      {R"(42/,["x"])", Kind::Event},     // the default namespace spelled out
      {R"(4217["x",1])", Kind::Event},    // an ack id the server waits on in vain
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
  EXPECT_EQ(back.args, json::parse(R"([{"k":[1,2]}])"));
}

}  // namespace
}  // namespace platform
