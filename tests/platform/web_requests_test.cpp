#include "platform/web/web_requests.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/runtime.h"
#include "support/cloud_config_server.h"
#include "tests/support/hostile_http_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using platform_testing::ClosedPort;
using platform_testing::TickUntil;

// A real HTTP server on 127.0.0.1 with the answers a download meets.
class DownloadServer {
 public:
  DownloadServer() {
    server_.Get("/file.txt",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("hello, moor", "text/plain"); });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(1500ms);
      res.set_content("too late", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'x'), "application/octet-stream");
    });
    // No Content-Length: the size shows only while reading.
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
        const std::string part(8 * 1024, 'y');
        for (int i = 0; i < 8; ++i) sink.write(part.data(), part.size());
        sink.done();
        return true;
      });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  }
  ~DownloadServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
};

class WebRequestsTest : public ::testing::Test {
 protected:
  // The request's outcome, once the main thread has been handed it.
  WebResponse Get(const std::string& url, WebRequestLimits limits = {}) {
    std::shared_ptr<WebRequest> request = WebRequests::Of(rt).Get(url, limits);
    EXPECT_FALSE(request->done());  // never answered in the frame that asked
    EXPECT_TRUE(TickUntil(rt, [&] { return request->done(); }));
    EXPECT_EQ(request->progress(), 1.0f);
    return request->response();
  }

  engine::Runtime rt;
  DownloadServer server;
};

TEST_F(WebRequestsTest, BodyArrivesOnTheMainThread) {
  const WebResponse r = Get(server.Url("/file.txt"));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello, moor");
}

TEST_F(WebRequestsTest, FailuresSayWhy) {
  struct Case {
    std::string url;
    std::size_t maxBytes;
    int status;
    std::string reason;
  };
  const std::size_t cap = 16 * 1024;
  const Case cases[] = {
      {server.Url("/missing"), cap, 404, "HTTP 404"},
      {server.Url("/slow"), cap, 0, "within 1000 ms"},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/file.txt", cap, 0, "no answer"},
      {server.Url("/big"), cap, 0, "larger than 16 KiB"},
      {server.Url("/big-chunked"), cap, 0, "larger than 16 KiB"},
      {"ftp://127.0.0.1/file.txt", cap, 0, "not a plain http(s) URL"},
      {"no scheme at all", cap, 0, "not a plain http(s) URL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto started = std::chrono::steady_clock::now();
    const WebResponse r = Get(c.url, {.timeout = 1000ms, .maxBytes = c.maxBytes});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(r.body.empty());
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1400ms);  // the time-out holds
  }
}

// Each download has its own second from the moment it is asked for: three
// asked together are all at the server before the first one's second is up
// (one at a time, the third waited two seconds for its turn), and a server
// that trickles is cut off at the second, not when its next piece comes.
TEST_F(WebRequestsTest, EachRequestHasItsOwnSecondFromTheMomentItIsAsked) {
  testing::HostileHttpServer hostile({.trickleEvery = 900ms});
  ASSERT_TRUE(hostile.running());
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (const char* path : {"/silent", "/silent", "/trickle"}) {
    requests.push_back(WebRequests::Of(rt).Get(hostile.Url(path), {.timeout = 1000ms}));
  }
  ASSERT_TRUE(TickUntil(
      rt, [&] { return requests[0]->done(); }, 3s));
  EXPECT_EQ(hostile.requests(), 3);
  ASSERT_TRUE(TickUntil(
      rt, [&] { return requests[1]->done() && requests[2]->done(); }, 3s));
  for (const auto& r : requests) {
    EXPECT_FALSE(r->response().ok);
    EXPECT_NE(r->response().error.find("within 1000 ms"), std::string::npos) << r->response().error;
  }
}

}  // namespace
}  // namespace platform
