#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/cloud/embedded_remote_config_service.h"
#include "platform/cloud/http_remote_config_service.h"
#include "platform/cloud/http_url.h"
#include "platform/cloud/remote_config_service.h"
#include "platform/settings/deployment.h"
#include "support/cloud_config_server.h"
#include "tests/support/hostile_http_server.h"

namespace platform {
namespace {

using engine::CaptureSink;
using engine::LogLevel;
using engine::Runtime;
using platform_testing::ClosedPort;
using platform_testing::CloudConfigServer;
using platform_testing::TickUntil;

// Registers the service with an explicit URL, bypassing the deployment settings. The runtime owns
// it, so the reference must not be used once rt is gone.
HttpRemoteConfigService& Install(Runtime& rt, std::string url) {
  HttpRemoteConfigOptions options;
  options.url = std::move(url);
  return rt.AddSystemAs<RemoteConfigService, HttpRemoteConfigService>(rt, std::move(options));
}

// Fetches once and waits for the answer; false if none came in time.
bool FetchAndWait(Runtime& rt, RemoteConfigService& service, double cacheExpirySeconds = 0.0) {
  bool ended = false;
  service.Fetch(cacheExpirySeconds, [&] { ended = true; });
  // True only means that the fetch is over. A failed fetch ends too, so callers read
  // lastFetchStatus for the outcome.
  return TickUntil(rt, [&] { return ended; });
}

// The common path: the deployment names the server, Of installs the HTTP
// service, a fetch fills the fetched set and activation makes it readable.
TEST(CloudRemoteConfig, FetchThenActivateMakesTheServersValuesReadable) {
  CloudConfigServer server;
  ASSERT_TRUE(server.running());
  // 4294967297 is 2^32 + 1, so a value squeezed through a 32-bit integer would come back as 1.
  server.Serve(R"({"Minor": 4294967297, "Speed": "2.5", "Music": true, "Ads": {"DelayFirst": 40}, "Gone": null})");
  Runtime rt;
  // The URL has to be in place before the first Of call, because that call installs the service.
  Deployment::Of(rt).settings.remoteConfigUrl = server.Url("/config");
  RemoteConfigService& service = RemoteConfigService::Of(rt);
  EXPECT_NE(dynamic_cast<HttpRemoteConfigService*>(&service), nullptr);
  EXPECT_EQ(&RemoteConfigService::Of(rt), &service);

  std::thread::id answeredOn;
  bool ended = false;
  service.Fetch(0, [&] {
    ended = true;
    answeredOn = std::this_thread::get_id();
  });
  // Nothing has ticked yet, so the answer cannot have been delivered, however quickly the server
  // replied.
  EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Pending);
  ASSERT_TRUE(TickUntil(rt, [&] { return ended; }));
  // The callback runs on the thread that ticks the runtime, so it may touch the test's locals
  // without locking.
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Success);

  EXPECT_EQ(service.GetValue("Minor").text, "");  // fetched, not yet active
  service.Activate();
  // Values read as text: a number keeps its digits, a string loses its quotes, and a nested object
  // is written back as compact JSON, without the space after its colon.
  EXPECT_EQ(service.GetValue("Minor").text, "4294967297");
  EXPECT_EQ(service.GetValue("Speed").text, "2.5");
  EXPECT_EQ(service.GetValue("Music").text, "true");
  EXPECT_EQ(service.GetValue("Music").AsBool(), true);
  EXPECT_EQ(service.GetValue("Ads").text, R"({"DelayFirst":40})");
  // A null member and an absent one read the same: empty text.
  EXPECT_EQ(service.GetValue("Gone").text, "");
  EXPECT_EQ(service.GetValue("Missing").text, "");
}

TEST(CloudRemoteConfig, EveryWayAFetchCanFailIsAFailureWithAReason) {
  CloudConfigServer server;
  ASSERT_TRUE(server.running());
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/config";
  struct Case {
    std::string url;
    const char* reason;
  };
  const Case cases[] = {
      {"", "no remote-config URL is configured"},
      {server.Url("/error?key=s3cret"), "HTTP 500"},
      {server.Url("/malformed?key=s3cret"), "not JSON"},
      {server.Url("/array?key=s3cret"), "not a JSON object"},
      {unreachable + "?key=s3cret", "no answer"},
      {"ftp://127.0.0.1/config?key=s3cret", "not a plain http(s) URL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Created before the runtime so that it catches whatever the service logs, and anew for each
    // case so that the count of one starts from zero.
    CaptureSink log;
    Runtime rt;
    RemoteConfigService& service = Install(rt, c.url);
    ASSERT_TRUE(FetchAndWait(rt, service));
    EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Failure);
    EXPECT_EQ(log.Count(LogLevel::Warning, c.reason), 1);
    // Each non-empty URL in the table carries this key in its query, so a warning that printed the
    // whole URL would fail here.
    EXPECT_FALSE(log.Contains("s3cret"));
    EXPECT_FALSE(log.Contains("boom"));  // the error page's body is a value too
  }
}

TEST(CloudRemoteConfig, AFailedFetchLeavesBothSetsAsTheyWere) {
  CloudConfigServer server;
  ASSERT_TRUE(server.running());
  server.Serve(R"({"Minor": 4})");
  Runtime rt;
  HttpRemoteConfigOptions options;
  options.url = server.Url("/config");
  auto& service = rt.AddSystemAs<RemoteConfigService, HttpRemoteConfigService>(rt, options);
  ASSERT_TRUE(FetchAndWait(rt, service));
  service.Activate();

  // The member before the break is complete, so a reader that kept partial results would store 5.
  server.Serve("{\"Minor\": 5,");  // the server starts answering garbage
  ASSERT_TRUE(FetchAndWait(rt, service));
  EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Failure);
  // Activating again exposes the fetched set: had the bad answer emptied or replaced it, Minor
  // would no longer read 4.
  service.Activate();
  EXPECT_EQ(service.GetValue("Minor").text, "4");
}

// No URL: the embedded service stands in, available, and its fetches succeed
// with no values, so every field keeps its built-in default. Answers still
// come in a later frame.
TEST(CloudRemoteConfig, WithoutAUrlTheEmbeddedServiceIsAvailableAndServesNoOverrides) {
  Runtime rt;
  RemoteConfigService& service = RemoteConfigService::Of(rt);
  EXPECT_NE(dynamic_cast<EmbeddedRemoteConfigService*>(&service), nullptr);
  std::vector<DependencyStatus> answers;
  service.CheckDependencies([&](DependencyStatus s) { answers.push_back(s); });
  bool ended = false;
  service.Fetch(0, [&] { ended = true; });
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Pending);
  ASSERT_TRUE(TickUntil(rt, [&] { return ended && !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Available});
  EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Success);
  service.Activate();
  EXPECT_EQ(service.GetValue("Minor").text, "");
}

TEST(CloudRemoteConfig, DependencyCheckIsAvailableOnlyForAServerAnsweringAnObject) {
  CloudConfigServer server;
  ASSERT_TRUE(server.running());
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/config";
  struct Case {
    std::string url;
    DependencyStatus expected;
  };
  // An empty URL counts as missing, a malformed URL or an unusable answer as invalid, and a server
  // that cannot be reached as other.
  const Case cases[] = {
      {server.Url("/config"), DependencyStatus::Available},
      {"", DependencyStatus::UnavailableMissing},
      {server.Url("/error"), DependencyStatus::UnavailableInvalid},
      {server.Url("/malformed"), DependencyStatus::UnavailableInvalid},
      {server.Url("/array"), DependencyStatus::UnavailableInvalid},
      {"not a url", DependencyStatus::UnavailableInvalid},
      {unreachable, DependencyStatus::UnavailableOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Runtime rt;
    RemoteConfigService& service = Install(rt, c.url);
    // A list rather than a flag, so that the comparison below also notices a callback that has run
    // twice.
    std::vector<DependencyStatus> answers;
    service.CheckDependencies([&](DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());  // never answered from inside the call
    ASSERT_TRUE(TickUntil(rt, [&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<DependencyStatus>{c.expected})
        << DependencyStatusName(answers.front()) << " vs " << DependencyStatusName(c.expected);
  }
}

TEST(CloudRemoteConfig, CacheExpiryDecidesWhetherTheServerIsAsked) {
  CloudConfigServer server;
  ASSERT_TRUE(server.running());
  Runtime rt;
  RemoteConfigService& service = Install(rt, server.Url("/config"));
  ASSERT_TRUE(FetchAndWait(rt, service, 60.0));  // nothing cached yet: asks
  ASSERT_TRUE(FetchAndWait(rt, service, 0.0));   // zero: always asks
  EXPECT_EQ(server.requests(), 2);

  ASSERT_TRUE(FetchAndWait(rt, service, 60.0));  // fresh: answered from the cache
  EXPECT_EQ(server.requests(), 2);
  EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Success);

  // Cache age follows the runtime's clock, so one 61-second tick passes the 60-second expiry
  // without any real waiting.
  rt.Tick(61.0);
  ASSERT_TRUE(FetchAndWait(rt, service, 60.0));  // expired: asks again
  EXPECT_EQ(server.requests(), 3);
}

TEST(CloudRemoteConfig, FetchesAskedForWhileOneIsInFlightShareItsAnswer) {
  CloudConfigServer server;
  ASSERT_TRUE(server.running());
  server.Serve(R"({"Minor": 7})");
  Runtime rt;
  RemoteConfigService& service = Install(rt, server.Url("/slow"));
  int ended = 0;
  service.Fetch(0, [&] { ++ended; });
  // No tick separates the two calls, so the first fetch is still pending here. Both callbacks must
  // run, yet the server sees one request.
  service.Fetch(0, [&] { ++ended; });
  ASSERT_TRUE(TickUntil(rt, [&] { return ended == 2; }));
  EXPECT_EQ(server.requests(), 1);
  EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Success);
}

TEST(CloudRemoteConfig, ARuntimeGoingAwayMidFetchDropsTheAnswer) {
  CloudConfigServer server;
  ASSERT_TRUE(server.running());
  server.slowDelay = std::chrono::milliseconds(200);
  // Declared outside the inner scope because the callback holds a reference to it and it is read
  // after the runtime is gone.
  bool ended = false;
  {
    Runtime rt;
    Install(rt, server.Url("/slow")).Fetch(0, [&] { ended = true; });
    ASSERT_TRUE(TickUntil(rt, [&] { return server.requests() == 1; }));  // the request is in flight
  }  // the service's destructor waits for the request; its answer goes nowhere
  EXPECT_FALSE(ended);
}

// A hostile server cannot hold the fetch past its deadline nor grow it past
// its size: an endless body (chunked, or announced as a terabyte) and a small
// gzip body that inflates to 64 MiB are refused at the cap; a server that
// trickles its answer, its headers, or says nothing at all is cut off at the
// deadline, long before it would have finished. Each costs one warning and
// leaves the built-in values (the fetch fails).
TEST(CloudRemoteConfig, AnswersAreBoundedInSizeAndTimeWhateverTheServerDoes) {
  testing::HostileHttpServer server;
  ASSERT_TRUE(server.running());
  ASSERT_LT(server.bombCompressedBytes(), 1u << 20);
  const struct {
    const char* path;
    const char* reason;
  } cases[] = {
      {"/endless", "larger than 1 MiB"}, {"/endless-length", "larger than 1 MiB"}, {"/gzip-bomb", "larger than 1 MiB"},
      {"/trickle", "within 500 ms"},     {"/trickle-headers", "within 500 ms"},    {"/silent", "within 500 ms"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    CaptureSink log;
    Runtime rt;
    HttpRemoteConfigOptions options;
    options.url = server.Url(c.path);
    options.deadline = std::chrono::milliseconds(500);
    options.maxBytes = 1u << 20;
    const int hungUpBefore = server.hungUp();
    auto& service = rt.AddSystemAs<RemoteConfigService, HttpRemoteConfigService>(rt, options);
    ASSERT_TRUE(FetchAndWait(rt, service));
    EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Failure);
    EXPECT_EQ(log.Count(LogLevel::Warning, c.reason), 1) << (log.Lines().empty() ? "" : log.Lines().back().text);
    // The client hung up on an answer that was not over.
    if (std::string(c.path) != "/gzip-bomb") {
      EXPECT_TRUE(TickUntil(rt, [&] { return server.hungUp() > hungUpBefore; }));
    }
  }
}

// Shutting down cancels a request in flight at once: the service goes away
// while a server trickles, and the server sees the client hang up within the
// pool's grace, long before the request's deadline.
TEST(CloudRemoteConfig, ShuttingDownCancelsARequestInFlight) {
  testing::HostileHttpServer server;
  ASSERT_TRUE(server.running());
  {
    Runtime rt;
    HttpRemoteConfigOptions options;
    options.url = server.Url("/trickle-headers");
    options.deadline = std::chrono::seconds(60);
    auto& service = rt.AddSystemAs<RemoteConfigService, HttpRemoteConfigService>(rt, options);
    service.Fetch(0, [] {});
    ASSERT_TRUE(TickUntil(rt, [&] { return server.requests() == 1; }));
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (server.hungUp() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(server.hungUp(), 1);
}

TEST(CloudRemoteConfig, BooleanReadingOfTexts) {
  struct Case {
    const char* text;
    std::optional<bool> expected;
  };
  const Case cases[] = {
      {"true", true},
      {"TRUE", true},
      {"1", true},
      {"yes", true},
      {"On", true},
      {"false", false},
      {"False", false},
      {"0", false},
      {"NO", false},
      {"off", false},
      {"", std::nullopt},
      {"2", std::nullopt},
      {" true", std::nullopt},
      {"truthy", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigValue{c.text}.AsBool(), c.expected) << '"' << c.text << '"';
  }
}

TEST(CloudRemoteConfig, UrlsAreSplitForTheClientAndCutForTheLog) {
  const auto url = ParseHttpUrl("HTTPS://config.example.invalid:8443/v1/values?app=7#top");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->schemeHostPort, "https://config.example.invalid:8443");
  EXPECT_EQ(url->pathAndQuery, "/v1/values?app=7");
  EXPECT_EQ(ParseHttpUrl("http://host?x=1")->pathAndQuery, "/?x=1");
  EXPECT_FALSE(ParseHttpUrl("http://user:pw@host/"));
  EXPECT_FALSE(ParseHttpUrl("http:///path"));
  EXPECT_FALSE(ParseHttpUrl("host/path"));
  // What would reach the request line or the Host header as it is.
  EXPECT_FALSE(ParseHttpUrl("http://host/a b"));
  EXPECT_FALSE(ParseHttpUrl("http://host\r\nX-Forged: 1/"));
  EXPECT_FALSE(ParseHttpUrl("http://host/\x7f"));
  EXPECT_FALSE(ParseHttpUrl("http://h\xc3\xa9/"));

  EXPECT_EQ(UrlForLog("http://host:1/a/b?key=secret#f"), "http://host:1/a/b");
  EXPECT_EQ(UrlForLog("https://user:pw@host/a"), "https://host/a");
}

}  // namespace
}  // namespace platform
