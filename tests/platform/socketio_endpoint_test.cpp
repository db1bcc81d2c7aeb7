#include "platform/socketio/socket_io_endpoint.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace platform {
namespace {

// The telemetry link's URL and its handshake, pair by pair in the order given.
TEST(SocketIoEndpoint, PublishUrlAndHandshakeTarget) {
  std::string error;
  auto endpoint = ParseSocketIoEndpoint("http://127.0.0.1:3000/publish/", "", &error);
  ASSERT_TRUE(endpoint) << error;
  EXPECT_FALSE(endpoint->tls);
  EXPECT_EQ(endpoint->host, "127.0.0.1");
  EXPECT_EQ(endpoint->port, "3000");
  EXPECT_EQ(endpoint->path, "/publish/");
  EXPECT_EQ(endpoint->HostHeader(), "127.0.0.1:3000");

  std::vector<QueryParam> query = {{"version", "1.0.3"},    {"platform", "android"}, {"timezone", "-3"},
                                   {"language", "English"}, {"code", "-1"},          {"flag", ""}};
  EXPECT_EQ(SocketIoHandshakeTarget(*endpoint, query),
            "/publish/?EIO=4&transport=websocket&version=1.0.3&platform=android&timezone=-3"
            "&language=English&code=-1&flag");
}

TEST(SocketIoEndpoint, ParsesSchemesPortsAndPaths) {
  struct Case {
    const char* url;
    const char* pathOption;
    bool tls;
    const char* host;
    const char* port;
    const char* path;
    const char* hostHeader;
  };
  const Case cases[] = {
      {"ws://example.test", "", false, "example.test", "80", "/socket.io/", "example.test"},
      {"http://example.test/", "", false, "example.test", "80", "/socket.io/", "example.test"},
      {"https://example.test/publish", "", true, "example.test", "443", "/publish/", "example.test"},
      {"wss://example.test:8443", "/publish/", true, "example.test", "8443", "/publish/", "example.test:8443"},
      {"http://h:3000/ignored/", "io", false, "h", "3000", "/io/", "h:3000"},  // the option wins
      {"http://[::1]:3000/x/", "", false, "::1", "3000", "/x/", "[::1]:3000"},
      {"https://h:443/", "", true, "h", "443", "/socket.io/", "h"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto e = ParseSocketIoEndpoint(c.url, c.pathOption, &error);
    ASSERT_TRUE(e) << c.url << ": " << error;
    EXPECT_EQ(e->tls, c.tls) << c.url;
    EXPECT_EQ(e->host, c.host) << c.url;
    EXPECT_EQ(e->port, c.port) << c.url;
    EXPECT_EQ(e->path, c.path) << c.url;
    EXPECT_EQ(e->HostHeader(), c.hostHeader) << c.url;
  }
}

TEST(SocketIoEndpoint, RefusesUrlsItCannotReachAndSaysWhy) {
  struct Case {
    const char* url;
    const char* reason;
  };
  const Case cases[] = {
      {"", "no scheme"},
      {"127.0.0.1:3000", "no scheme"},
      {"ftp://h/", "unsupported scheme"},
      {"http:///publish/", "no host"},
      {"http://:3000/", "no host"},
      {"http://h:0/", "bad port"},
      {"http://h:70000/", "bad port"},
      {"http://h:30x0/", "bad port"},
      {"http://[::1/", "unclosed IPv6"},
      {"http://user:pw@h/", "credentials"},
      {"http://h/publish/?a=1", "carries a query"},
      // Bytes that would reach the request line or the Host header as they
      // are: a space, a line break (a forged header), a control, non-ASCII.
      {"http://h/pub lish/", "a space, a control character or a byte past ASCII"},
      {"http://h/publish/\r\nX-Forged: 1", "a space, a control character or a byte past ASCII"},
      {"http://lo\x17g.example/publish/", "a space, a control character or a byte past ASCII"},
      {"http://h\xc3\xa9/", "a space, a control character or a byte past ASCII"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseSocketIoEndpoint(c.url, "", &error)) << c.url;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.url << " -> " << error;
  }
}

TEST(SocketIoEndpoint, QueryValuesGoOutVerbatimUnlessARequestLineCannotCarryThem) {
  auto endpoint = ParseSocketIoEndpoint("http://h/", "", nullptr);
  ASSERT_TRUE(endpoint);
  engine::CaptureSink log;
  // Our own facts, as the server expects them: no escaping of "&", "=", "+", "%".
  EXPECT_EQ(SocketIoHandshakeTarget(*endpoint, {{"model", "A&B=C+D%"}}),
            "/socket.io/?EIO=4&transport=websocket&model=A&B=C+D%");
  EXPECT_EQ(log.Lines().size(), 0u);
  // A space or a non-ASCII byte would break the request line itself.
  EXPECT_EQ(SocketIoHandshakeTarget(*endpoint, {{"model", "Pixel 7"}, {"lang", "Ti\xE1"}}),
            "/socket.io/?EIO=4&transport=websocket&model=Pixel%207&lang=Ti%E1");
  // One warning for each encoded value, two here. Encoding goes byte by byte: the space becomes
  // %20 and the single byte E1 becomes %E1.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "percent-encoded"), 2);
}

TEST(SocketIoEndpoint, SetQueryParamReplacesInPlaceOrAppends) {
  std::vector<QueryParam> query = {{"version", "1"}, {"code", "-1"}, {"language", "English"}};
  SetQueryParam(query, "code", "1234");
  SetQueryParam(query, "session", "abc");
  SetQueryParam(query, "session", "def");
  EXPECT_EQ(query,
            (std::vector<QueryParam>{{"version", "1"}, {"code", "1234"}, {"language", "English"}, {"session", "def"}}));
}

}  // namespace
}  // namespace platform
