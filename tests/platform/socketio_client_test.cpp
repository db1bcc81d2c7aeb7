#include "platform/socketio/socket_io_client.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "tests/platform/support/socketio_journal.h"
#include "tests/support/socketio_peer.h"

namespace platform {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;
using testing::PumpUntil;
using testing::SocketIoJournal;
using testing::SocketIoPeer;
using Lines = std::vector<std::string>;

// Without PM_TEST_PEERS (a benchmark run by hand) the peer's script is still
// found, from whatever folder the program runs in.
TEST(SocketIoPeer, FindsItsScriptFromAnyFolder) {
  const char* set = std::getenv("PM_TEST_PEERS");
  const std::string peers = set ? set : "";
  const std::filesystem::path here = std::filesystem::current_path();
  ::unsetenv("PM_TEST_PEERS");
  std::filesystem::current_path("/");
  const bool found = std::filesystem::exists(std::filesystem::path(testing::TestPeersDir()) / "socketio_peer.js");
  std::filesystem::current_path(here);
  if (set) ::setenv("PM_TEST_PEERS", peers.c_str(), 1);
  EXPECT_TRUE(found) << testing::TestPeersDir();
}

// Short delays, so reconnection takes a blink instead of seconds.
SocketIoOptions Quick() {
  SocketIoOptions options;
  options.reconnectionDelay = milliseconds(20);
  options.reconnectionDelayMax = milliseconds(100);
  // With no random spread the delays are predictable: a ReconnectBackoff with these values gives
  // 20, 40, 80, 100 and then 100 ms again.
  options.randomizationFactor = 0.0;
  options.timeout = milliseconds(2000);
  return options;
}

// args must be a JSON array, one element per event argument: a braced {1} becomes [1], but empty
// braces would become null, so an event without arguments needs json::array().
json Emit(std::string event, json args) {
  return {{"cmd", "emit"}, {"event", std::move(event)}, {"args", std::move(args)}};
}

// A first look: connect to a real server, send an event, hear one, close.
TEST(SocketIoClient, ConnectsEmitsReceivesAndCloses) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({.path = "/publish/"})) << peer.error();
  engine::Runtime rt;
  SocketIoClient client(rt, peer.Url() + "/publish/");
  Lines heard;
  client.OnConnect([&] { heard.push_back("connect"); });
  client.On("greet", [&](const json& args) { heard.push_back("greet " + args.dump()); });
  client.OnDisconnect([&](const std::string& reason) { heard.push_back("disconnect " + reason); });

  EXPECT_FALSE(client.Emit("early", 1));  // nothing is open yet: the caller decides
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen() && peer.Count("connection") == 1; }, &peer));
  EXPECT_EQ(client.Id(), peer.Lines("connection")[0]["id"]);  // the namespace sid is the socket's id

  EXPECT_TRUE(client.Emit("hello", {{"x", 1}}));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return peer.Count("event") == 1; }, &peer));
  EXPECT_EQ(peer.Lines("event")[0]["event"], "hello");
  EXPECT_EQ(peer.Lines("event")[0]["args"], json::parse(R"([{"x":1}])"));

  ASSERT_TRUE(peer.Command(Emit("greet", {1, "two"})));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return heard.size() == 2; }, &peer));

  client.Close();
  EXPECT_FALSE(client.IsOpen());
  EXPECT_EQ(client.Id(), "");
  EXPECT_FALSE(client.Emit("late", 1));
  EXPECT_EQ(heard, (Lines{"connect", R"(greet [1,"two"])", "disconnect io client disconnect"}));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return peer.Count("disconnect") == 1; }, &peer));
  EXPECT_EQ(peer.Lines("disconnect")[0]["reason"], "client namespace disconnect");
}

// The telemetry link's pattern: extra pairs in a fixed order, "code" updated
// in place and "session" (the previous socket id) added before a reconnection.
TEST(SocketIoClient, ReconnectsAfterALostLinkWithTheUpdatedHandshake) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({.path = "/publish/"})) << peer.error();
  engine::Runtime rt;
  SocketIoOptions options = Quick();
  options.path = "/publish/";
  options.query = {
      {"version", "1.0.3"}, {"platform", "android"}, {"timezone", "-3"}, {"language", "English"}, {"code", "-1"}};
  SocketIoClient client(rt, peer.Url(), options);
  SocketIoJournal journal;
  journal.Attach(client);
  std::vector<std::string> ids;
  client.OnConnect([&] {
    journal.lines.push_back("connect");
    ids.push_back(client.Id());
    client.SetQueryParam("session", client.Id());
  });

  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return journal.Count("connect") == 1; }, &peer));
  client.SetQueryParam("code", "1234");
  ASSERT_TRUE(peer.Command({{"cmd", "drop"}}));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return journal.Count("connect") == 2 && peer.Count("connection") == 2; }, &peer));

  const auto connections = peer.Lines("connection");
  EXPECT_EQ(connections[0]["query"],
            "EIO=4&transport=websocket&version=1.0.3&platform=android&timezone=-3&language=English&code=-1");
  EXPECT_EQ(connections[1]["query"],
            "EIO=4&transport=websocket&version=1.0.3&platform=android&timezone=-3&language=English&code=1234"
            "&session=" +
                ids[0]);
  EXPECT_EQ(journal.lines, (Lines{"connect", "disconnect transport close", "reconnect_attempt 1", "reconnecting 1",
                                  "reconnect 1", "connect"}));
  EXPECT_NE(ids[1], ids[0]);
  EXPECT_EQ(ids[1], connections[1]["id"]);
  EXPECT_EQ(client.Id(), ids[1]);
}

TEST(SocketIoClient, RejoinsAKilledServerOnceItIsBack) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({})) << peer.error();
  engine::Runtime rt;
  SocketIoClient client(rt, peer.Url(), Quick());
  SocketIoJournal journal;
  journal.Attach(client);
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen(); }, &peer));
  const std::string firstId = client.Id();

  peer.Kill();
  ASSERT_TRUE(PumpUntil(rt, [&] { return journal.Count("error") >= 2; }));  // refused while it is down
  EXPECT_FALSE(client.IsOpen());
  EXPECT_FALSE(client.Emit("lost", 1));
  ASSERT_TRUE(peer.Restart()) << peer.error();
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return journal.Count("connect") == 2 && peer.Count("connection") == 1; }, &peer));

  // disconnect, then per attempt: attempt, reconnecting, and an error for each
  // that failed; then the success.
  const Lines shape = journal.Shape();
  ASSERT_GE(shape.size(), 6u);
  EXPECT_EQ(shape[0], "connect");
  EXPECT_EQ(shape[1], "disconnect transport close");
  const int attempts = journal.Count("reconnect_attempt");
  Lines expected = {"connect", "disconnect transport close"};
  for (int n = 1; n <= attempts; ++n) {
    expected.push_back("reconnect_attempt " + std::to_string(n));
    expected.push_back("reconnecting " + std::to_string(n));
    if (n < attempts) expected.push_back("error");
  }
  expected.push_back("reconnect " + std::to_string(attempts));
  expected.push_back("connect");
  EXPECT_EQ(shape, expected);
  EXPECT_TRUE(client.IsOpen());
  EXPECT_NE(client.Id(), firstId);
  EXPECT_EQ(client.Id(), peer.Lines("connection")[0]["id"]);
}

// A server that removes the socket ("41") or refuses it ("44") may be
// restarting; the link is meant to last, so both are retried with the backoff
// and the rejoined socket is heard and answered.
TEST(SocketIoClient, ServerThatRemovesTheSocketIsRejoinedWithTheBackoff) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({.args = {"--echo", "ping"}})) << peer.error();
  engine::Runtime rt;
  SocketIoClient client(rt, peer.Url(), Quick());
  SocketIoJournal journal;
  journal.Attach(client);
  int echoes = 0;
  client.On("ping", [&](const json&) { ++echoes; });
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen(); }, &peer));

  ASSERT_TRUE(peer.Command({{"cmd", "disconnect"}}));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return peer.Count("connection") == 2 && client.IsOpen(); }, &peer));
  EXPECT_EQ(journal.lines, (Lines{"connect", "disconnect io server disconnect", "reconnect_attempt 1", "reconnecting 1",
                                  "reconnect 1", "connect"}));
  ASSERT_TRUE(client.Emit("ping", 1));
  EXPECT_TRUE(PumpUntil(
      rt, [&] { return echoes == 1; }, &peer));
}

TEST(SocketIoClient, RefusedConnectIsAnErrorThenRetriedWithTheBackoff) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({})) << peer.error();
  ASSERT_TRUE(peer.Command({{"cmd", "reject"}, {"message", "not welcome"}}));
  engine::Runtime rt;
  SocketIoClient client(rt, peer.Url(), Quick());
  SocketIoJournal journal;
  journal.Attach(client);
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return journal.Count("error") >= 2; }, &peer));
  EXPECT_EQ(journal.lines[0], "error the server refused the connection: not welcome");
  EXPECT_EQ(journal.lines[1], "reconnect_attempt 1");

  // Welcome again: the next attempt joins, without another Open.
  ASSERT_TRUE(peer.Command({{"cmd", "reject"}, {"message", nullptr}}));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen(); }, &peer));
  EXPECT_EQ(journal.lines.back(), "connect");
}

TEST(SocketIoClient, EventsReachTheirHandlerOrTheCatchAll) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({})) << peer.error();
  engine::Runtime rt;
  SocketIoClient client(rt, peer.Url(), Quick());
  Lines heard;
  client.On("a", [&](const json& args) {
    heard.push_back("a " + args.dump());
    // Replacing the handler that is running must be safe.
    client.On("a", [&](const json& later) { heard.push_back("a2 " + later.dump()); });
  });
  client.OnAny([&](const std::string& name, const json& args) { heard.push_back("any " + name + " " + args.dump()); });
  client.On("gone", [&](const json&) { heard.push_back("gone"); });
  client.On("gone", nullptr);
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen(); }, &peer));

  ASSERT_TRUE(peer.Command(Emit("a", {1})));
  ASSERT_TRUE(peer.Command(Emit("a", json::array())));
  ASSERT_TRUE(peer.Command(Emit("b", {{{"k", "v"}}, 2})));
  ASSERT_TRUE(peer.Command(Emit("gone", {true})));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return heard.size() == 4; }, &peer));
  EXPECT_EQ(heard, (Lines{"a [1]", "a2 []", R"(any b [{"k":"v"},2])", "any gone [true]"}));
}

// Each of these is logged and skipped; the connection goes on and the next
// good event arrives.
TEST(SocketIoClient, SkipsMalformedFramesAndKeepsTheConnection) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({})) << peer.error();
  engine::Runtime rt;
  SocketIoClient client(rt, peer.Url(), Quick());
  SocketIoJournal journal;
  journal.Attach(client);
  Lines heard;
  client.OnAny([&](const std::string& name, const json& args) { heard.push_back(name + " " + args.dump()); });
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen(); }, &peer));

  engine::CaptureSink log;
  const char* frames[] = {
      "42[bad json",
      "9",
      R"(42{"a":1})",
      "42[1,2]",
      "42[]",
      "",
      "4",
      "47",
      "43[1]",
      R"(42/admin,["x"])",
      R"(451-["b",{"_placeholder":true,"num":0}])",
      R"(0{"sid":"x","pingInterval":1,"pingTimeout":1})",
      R"(40{"sid":"again"})",
  };
  // Nested far past any message: parsing it is fine, but every copy, print
  // or comparison of the value would recurse once per level.
  const std::string deep = "42[\"deep\"," + std::string(100'000, '[') + std::string(100'000, ']') + "]";
  ASSERT_TRUE(peer.Command({{"cmd", "raw"}, {"text", deep}}));
  for (const char* frame : frames) ASSERT_TRUE(peer.Command({{"cmd", "raw"}, {"text", frame}}));
  ASSERT_TRUE(peer.Command({{"cmd", "raw"}, {"binary", {1, 2, 3}}}));
  ASSERT_TRUE(peer.Command(Emit("after", {1})));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return !heard.empty(); }, &peer));

  EXPECT_EQ(heard, (Lines{"after [1]"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Socket.IO: skipped"), static_cast<int>(std::size(frames)) + 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "nested 100001 levels deep"), 1);
  EXPECT_TRUE(client.IsOpen());
  EXPECT_EQ(journal.lines, (Lines{"connect"}));
  EXPECT_EQ(peer.Count("disconnect"), 0);
}

// The server pings every 100 ms and drops a client whose pong is 200 ms late;
// a client that forgot to answer would be gone within the wait.
TEST(SocketIoClient, AnswersPingsAndCallsASilentServerDead) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({.args = {"--ping-interval", "100", "--ping-timeout", "200"}})) << peer.error();
  engine::Runtime rt;
  SocketIoOptions options = Quick();
  options.timeout = milliseconds(300);
  SocketIoClient client(rt, peer.Url(), options);
  SocketIoJournal journal;
  journal.Attach(client);
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen(); }, &peer));
  EXPECT_FALSE(PumpUntil(
      rt, [&] { return peer.Count("disconnect") > 0 || !client.IsOpen(); }, &peer, milliseconds(800)));

  // Stopped, the server neither pings nor answers a handshake (the kernel still
  // accepts the TCP connection).
  peer.Pause();
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return journal.Count("error") >= 1; }, &peer));
  EXPECT_EQ(journal.lines[1], "disconnect ping timeout");
  EXPECT_EQ(journal.lines.back(), "error no answer within the connection timeout of 300 ms");
  peer.Resume();
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return journal.Count("connect") == 2; }, &peer));
  EXPECT_TRUE(client.IsOpen());
}

// A server that names ping times no clock can add up (2^63 - 1 ms, and past
// 64 bits) is held to ten minutes each with one warning, rather than an
// overflow that dropped the link (and, with a server that always says so,
// reconnected for ever): the link stays, and the server's own pings, every
// 100 ms, are answered.
TEST(SocketIoClient, HugePingTimesFromTheServerAreHeldToTenMinutes) {
  for (const char* huge : {"9223372036854775807", "18446744073709551615000"}) {
    SCOPED_TRACE(huge);
    SocketIoPeer peer;
    ASSERT_TRUE(peer.Start({.args = {"--ping-interval", "100", "--ping-timeout", "200", "--open-ping", huge}}))
        << peer.error();
    engine::CaptureSink log;
    engine::Runtime rt;
    SocketIoClient client(rt, peer.Url(), Quick());
    ASSERT_TRUE(client.Open());
    ASSERT_TRUE(PumpUntil(
        rt, [&] { return client.IsOpen(); }, &peer));
    EXPECT_FALSE(PumpUntil(
        rt, [&] { return peer.Count("disconnect") > 0 || !client.IsOpen(); }, &peer, milliseconds(800)));
    EXPECT_EQ(peer.Count("connection"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "held to 600000 ms"), 1);
  }
}

TEST(SocketIoClient, EmitsArriveInOrderAndCloseSendsThemFirst) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({})) << peer.error();
  engine::Runtime rt;
  SocketIoClient client(rt, peer.Url(), Quick());
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen(); }, &peer));

  engine::CaptureSink log;
  constexpr int kCount = 500;
  for (int i = 0; i < kCount; ++i) {
    ASSERT_TRUE(client.Emit("n", i));
    // Over the server's maximum payload (1 MB): refused here, not sent to be
    // cut off there.
    if (i == kCount / 2) {
      EXPECT_FALSE(client.Emit("huge", std::string(1'100'000, 'x')));
    }
  }
  client.Close();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "over the server's maximum"), 1);

  ASSERT_TRUE(PumpUntil(
      rt, [&] { return peer.Count("disconnect") == 1; }, &peer));
  const auto events = peer.Lines("event");
  ASSERT_EQ(events.size(), static_cast<std::size_t>(kCount));
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(events[static_cast<std::size_t>(i)]["args"], json::array({i}));
  EXPECT_EQ(peer.Lines("disconnect")[0]["reason"], "client namespace disconnect");
}

// Stopped, the server reads nothing: the socket's buffers fill, and what the
// caller could not write itself goes to the network thread. Emit must still
// return at once, and everything arrive, in order, once the server wakes.
// WebSocket pings from the server are answered on the same line, between them.
TEST(SocketIoClient, EmitsToAStalledServerQueueWithoutBlockingAndArriveInOrder) {
  SocketIoPeer peer;
  ASSERT_TRUE(peer.Start({.args = {"--quiet", "--echo", "n"}})) << peer.error();
  engine::Runtime rt;
  SocketIoClient client(rt, peer.Url(), Quick());
  std::vector<int> echoed;
  client.On("n", [&](const json& args) { echoed.push_back(args[0]["i"].get<int>()); });
  ASSERT_TRUE(client.Open());
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return client.IsOpen(); }, &peer));

  peer.Pause();
  // 24 MB: more than the loopback socket buffers on both ends hold.
  constexpr int kCount = 384;
  const std::string pad(64 * 1024, 'x');
  for (int i = 0; i < kCount; ++i) ASSERT_TRUE(client.Emit("n", {{"i", i}, {"pad", pad}}));
  peer.Resume();
  ASSERT_TRUE(peer.Command({{"cmd", "wsping"}}));
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return echoed.size() == kCount && peer.Count("wspong") == 1; }, &peer, milliseconds(30000)));
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(echoed[static_cast<std::size_t>(i)], i);
  EXPECT_TRUE(client.IsOpen());
}

TEST(SocketIoClient, UnusableUrlFailsToOpenWithAReason) {
  engine::CaptureSink log;
  engine::Runtime rt;
  // The constructor takes any URL; the bad scheme comes to light in Open, which logs it once.
  SocketIoClient client(rt, "ftp://127.0.0.1/");
  EXPECT_FALSE(client.Open());
  EXPECT_FALSE(client.Emit("x", 1));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "unsupported scheme 'ftp'"), 1);
}

}  // namespace
}  // namespace platform
