#include "platform/analytics/analytics_service.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/analytics/analytics_poster.h"
#include "platform/analytics/local_analytics_service.h"
#include "platform/settings/deployment.h"
#include "support/cloud_config_server.h"
#include "tests/engine/support/temp_dir.h"
#include "tests/support/hostile_http_server.h"

namespace platform {
namespace {

using engine::CaptureSink;
using engine::LogLevel;
using engine::Runtime;
using engine::testing::TempDir;
using nlohmann::json;
using platform_testing::ClosedPort;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// A real analytics endpoint on 127.0.0.1 and a free port. POST /events
// records each body. While held, every request waits (at most 10 s) to be
// let go before it is answered, so a test can tell whether anybody waited
// for an answer.
class AnalyticsEndpoint {
 public:
  AnalyticsEndpoint() {
    server_.Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      bodies_.push_back(req.body);
      changed_.notify_all();
      changed_.wait_for(lock, std::chrono::seconds(10), [this] { return !held_; });
      ++answered_;
      changed_.notify_all();
      res.set_content("{}", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(1));
  }
  ~AnalyticsEndpoint() {
    Release();
    server_.stop();
    thread_.join();
  }

  bool running() const { return server_.is_running(); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
  void Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }
  // Waits (bounded) until `count` requests have arrived / been answered.
  bool WaitReceived(std::size_t count) {
    return WaitFor([&] { return bodies_.size() >= count; });
  }
  bool WaitAnswered(int count) {
    return WaitFor([&] { return answered_ >= count; });
  }
  int answered() {
    std::lock_guard lock(mutex_);
    return answered_;
  }
  std::vector<std::string> bodies() {
    std::lock_guard lock(mutex_);
    return bodies_;
  }

 private:
  template <class Pred>
  bool WaitFor(Pred done) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), done);
  }

  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> bodies_;
  bool held_ = false;
  int answered_ = 0;
};

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A runtime whose data folder is a fresh directory.
struct AnalyticsTest : ::testing::Test {
  TempDir dir;
  Runtime rt;
  AnalyticsTest() { rt.device().dataFolder = dir.path().string(); }
  std::string EventsFile() const { return dir.File("analytics.jsonl"); }
};

// The common path: the default service keeps one JSON object per event, in
// order, in the data folder, each with its parameters in the order given.
TEST_F(AnalyticsTest, EachEventIsOneJsonLineInTheDataFolder) {
  AnalyticsService& analytics = AnalyticsService::Of(rt);
  EXPECT_NE(dynamic_cast<LocalAnalyticsService*>(&analytics), nullptr);
  EXPECT_EQ(&AnalyticsService::Of(rt), &analytics);

  analytics.LogEvent("game_start", {{"level", std::int64_t{4}}});
  analytics.LogEvent("shop", {{"zeta", std::string("skin")}, {"alpha", 2.5}});

  const std::vector<std::string> lines = Lines(EventsFile());
  ASSERT_EQ(lines.size(), 2u);
  const json first = json::parse(lines[0]);
  EXPECT_EQ(first["name"], "game_start");
  EXPECT_EQ(first["parameters"], json({{"level", 4}}));
  EXPECT_TRUE(first["parameters"]["level"].is_number_integer());
  // UTC wall-clock time with milliseconds: "2024-05-01T12:00:00.250Z".
  const std::string time = first["time"];
  ASSERT_EQ(time.size(), 24u);
  EXPECT_EQ(time[10], 'T');
  EXPECT_EQ(time.back(), 'Z');
  // Parameters keep their order rather than being sorted.
  EXPECT_NE(lines[1].find(R"("parameters":{"zeta":"skin","alpha":2.5})"), std::string::npos) << lines[1];
}

// Every line of the file is one whole event, whatever happened to the disk.
void ExpectWholeLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(text.empty() || text.back() == '\n') << path;
  for (const std::string& line : Lines(path)) EXPECT_TRUE(json::accept(line)) << line;
}

// An append is whole or not at all: a disk that fills up part way through an
// event (a file-size limit here) leaves the file as it was, with one error,
// and once there is room again the next event is a whole line of its own.
TEST_F(AnalyticsTest, AFullDiskNeverLeavesACutLine) {
  CaptureSink log;
  AnalyticsService& analytics = AnalyticsService::Of(rt);
  analytics.LogEvent("game_start", {{"level", std::int64_t{1}}});
  const auto before = std::filesystem::file_size(EventsFile());

  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit tight = old;
  tight.rlim_cur = before + 40;
  setrlimit(RLIMIT_FSIZE, &tight);
  for (int i = 0; i < 3; ++i) analytics.LogEvent("game_over", {{"padding", std::string(200, 'p')}});
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(std::filesystem::file_size(EventsFile()), before);
  EXPECT_EQ(log.Count(LogLevel::Error, "analytics: cannot write"), 1);
  analytics.LogEvent("game_clear", {{"level", std::int64_t{2}}});
  ExpectWholeLines(EventsFile());
  const std::vector<std::string> lines = Lines(EventsFile());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(json::parse(lines[1])["name"], "game_clear");
}

// A line an earlier run left cut (a kill mid-write, an older version's full
// disk) stays as it was, and the next event starts a line of its own.
TEST_F(AnalyticsTest, AppendsNeverJoinALineLeftCut) {
  std::ofstream(EventsFile(), std::ios::binary) << R"({"name":"game_start"})"
                                                << "\n"
                                                << R"({"name":"gam)";
  AnalyticsService::Of(rt).LogEvent("game_over", {});
  const std::vector<std::string> lines = Lines(EventsFile());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], R"({"name":"gam)");
  EXPECT_EQ(json::parse(lines[2])["name"], "game_over");
}

// The file rotates at its size: the full one becomes the older file, which
// replaces the one before it, so the two together stay bounded.
TEST(AnalyticsService, TheEventsFileRotatesKeepingOneOlderFile) {
  TempDir dir;
  Runtime rt;
  LocalAnalyticsOptions options;
  options.dataFolder = dir.path().string();
  options.rotateBytes = 4096;
  LocalAnalyticsService analytics(rt, options);
  for (int i = 0; i < 200; ++i) analytics.LogEvent("game_start", {{"level", std::int64_t{i}}});
  const std::string current = analytics.eventsFilePath();
  ASSERT_TRUE(std::filesystem::exists(current + ".1"));
  EXPECT_FALSE(std::filesystem::exists(current + ".2"));
  for (const std::string& path : {current, current + ".1"}) {
    EXPECT_LE(std::filesystem::file_size(path), 4096u) << path;
    ExpectWholeLines(path);
  }
  const std::vector<std::string> older = Lines(current + ".1"), newer = Lines(current);
  EXPECT_EQ(json::parse(newer.back())["parameters"]["level"], 199);
  // The older file ends where the current one begins.
  EXPECT_EQ(json::parse(older.back())["parameters"]["level"].get<int>() + 1,
            json::parse(newer.front())["parameters"]["level"].get<int>());
}

TEST_F(AnalyticsTest, TheAppInstanceIdIsAnsweredLaterAndStaysTheSameAcrossRuns) {
  std::optional<std::string> first;
  bool answered = false;
  AnalyticsService::Of(rt).GetAppInstanceId([&](const std::optional<std::string>& id) {
    answered = true;
    first = id;
  });
  EXPECT_FALSE(answered);  // never from inside the call
  rt.Tick(0.02);
  ASSERT_TRUE(answered);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size(), 32u);

  Runtime next;  // the next start of the app, same installation
  next.device().dataFolder = dir.path().string();
  std::optional<std::string> second;
  AnalyticsService::Of(next).GetAppInstanceId([&](const std::optional<std::string>& id) { second = id; });
  next.Tick(0.02);
  EXPECT_EQ(second, first);
}

TEST(AnalyticsService, AnUnwritableDataFolderCostsOneLogLineAndNothingElse) {
  TempDir dir;
  CaptureSink log;
  Runtime rt;
  rt.device().dataFolder = (dir.path() / "missing" / "folder").string();
  AnalyticsService& analytics = AnalyticsService::Of(rt);
  for (int i = 0; i < 3; ++i) analytics.LogEvent("game_start", {});
  EXPECT_EQ(log.Count(LogLevel::Error, "cannot write"), 1);

  bool answered = false;
  std::optional<std::string> id = "unset";
  analytics.GetAppInstanceId([&](const std::optional<std::string>& answer) {
    answered = true;
    id = answer;
  });
  rt.Tick(0.02);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(id.has_value());
  EXPECT_EQ(log.Count(LogLevel::Warning, "cannot keep an app-instance id"), 1);
}

TEST_F(AnalyticsTest, WithAnEndpointEveryEventIsAlsoPostedThereAsTheSameObject) {
  AnalyticsEndpoint endpoint;
  ASSERT_TRUE(endpoint.running());
  Deployment::Of(rt).settings.analyticsUrl = endpoint.Url();
  AnalyticsService& analytics = AnalyticsService::Of(rt);
  analytics.LogEvent("game_prepare", {{"level", std::int64_t{1}}});
  analytics.LogEvent("game_start", {{"level", std::int64_t{1}}});
  analytics.LogEvent("game_over", {{"level", std::int64_t{1}}});

  ASSERT_TRUE(endpoint.WaitAnswered(3));
  EXPECT_EQ(endpoint.bodies(), Lines(EventsFile()));  // in order, byte for byte
}

// The main thread never waits for the endpoint: with the endpoint holding
// every answer back, LogEvent still returns at once, and the file already has
// each event when it does.
TEST_F(AnalyticsTest, ASlowEndpointNeverHoldsUpTheCallerOrTheFile) {
  AnalyticsEndpoint endpoint;
  ASSERT_TRUE(endpoint.running());
  endpoint.Hold();
  Deployment::Of(rt).settings.analyticsUrl = endpoint.Url();
  AnalyticsService& analytics = AnalyticsService::Of(rt);

  const auto start = Clock::now();
  for (int i = 0; i < 3; ++i) {
    analytics.LogEvent("game_start", {{"level", std::int64_t{i}}});
    EXPECT_EQ(Lines(EventsFile()).size(), static_cast<std::size_t>(i + 1));
  }
  // Had any call waited for an answer it would still be waiting: nothing has
  // been answered yet.
  EXPECT_EQ(endpoint.answered(), 0);
  EXPECT_LT(Clock::now() - start, milliseconds(1000));  // sanity bound only
  ASSERT_TRUE(endpoint.WaitReceived(1));                // the first post is under way meanwhile

  endpoint.Release();
  ASSERT_TRUE(endpoint.WaitAnswered(3));
  EXPECT_EQ(endpoint.bodies().size(), 3u);
}

TEST_F(AnalyticsTest, ADownEndpointLosesNothingFromTheFileAndIsReportedOnce) {
  CaptureSink log;
  Deployment::Of(rt).settings.analyticsUrl = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/events?key=s3cret";
  AnalyticsService& analytics = AnalyticsService::Of(rt);
  for (int i = 0; i < 5; ++i) analytics.LogEvent("game_start", {{"level", std::int64_t{i}}});
  EXPECT_EQ(Lines(EventsFile()).size(), 5u);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (!log.Contains("cannot post events") && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(5));
  EXPECT_EQ(log.Count(LogLevel::Warning, "cannot post events"), 1);
  EXPECT_FALSE(log.Contains("s3cret"));  // the URL's query may carry a key
}

TEST(AnalyticsPoster, AnEndpointFarBehindDropsTheSurplusWithOneWarning) {
  AnalyticsEndpoint endpoint;
  ASSERT_TRUE(endpoint.running());
  endpoint.Hold();
  CaptureSink log;
  {
    AnalyticsPosterOptions options;
    options.url = endpoint.Url();
    options.maxPending = 2;
    AnalyticsPoster poster(options);
    poster.Post("{\"n\":0}");
    ASSERT_TRUE(endpoint.WaitReceived(1));  // in flight, so no longer queued
    for (int i = 1; i <= 5; ++i) poster.Post("{\"n\":" + std::to_string(i) + "}");
    EXPECT_EQ(log.Count(LogLevel::Warning, "behind by 2 events"), 1);
    endpoint.Release();
    ASSERT_TRUE(endpoint.WaitAnswered(3));
  }
  EXPECT_EQ(endpoint.bodies(), (std::vector<std::string>{"{\"n\":0}", "{\"n\":1}", "{\"n\":2}"}));
}

// A hostile endpoint holds a post no longer than its deadline and its answer
// is never read past its cap, so the next event goes out; the failure is one
// warning. Going away cancels the post in flight at once.
TEST(AnalyticsPoster, AHostileEndpointHoldsEachPostOnlyToItsDeadline) {
  testing::HostileHttpServer hostile;
  ASSERT_TRUE(hostile.running());
  for (const char* path : {"/trickle-headers", "/endless", "/gzip-bomb"}) {
    SCOPED_TRACE(path);
    CaptureSink log;
    const int before = hostile.requests();
    {
      AnalyticsPosterOptions options;
      options.url = hostile.Url(path);
      options.deadline = milliseconds(300);
      AnalyticsPoster poster(options);
      poster.Post("{\"n\":1}");
      poster.Post("{\"n\":2}");
      const auto deadline = Clock::now() + std::chrono::seconds(5);
      while (hostile.requests() < before + 2 && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(5));
      EXPECT_EQ(hostile.requests(), before + 2);
      EXPECT_EQ(log.Count(LogLevel::Warning, "cannot post events"), 1);
    }
  }
  // Destroyed with a post trickling in: the endpoint sees the client go.
  const int hungUp = hostile.hungUp();
  const int requests = hostile.requests();
  {
    AnalyticsPosterOptions options;
    options.url = hostile.Url("/trickle-headers");
    options.deadline = std::chrono::seconds(60);
    AnalyticsPoster poster(options);
    poster.Post("{}");
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (hostile.requests() == requests && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(5));
    ASSERT_EQ(hostile.requests(), requests + 1);
  }
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (hostile.hungUp() == hungUp && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(5));
  EXPECT_GT(hostile.hungUp(), hungUp);
}

}  // namespace
}  // namespace platform
