#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/game_version.h"
#include "engine/core/log.h"
#include "support/data_fixture.h"
#include "telemetry/account_manager.h"
#include "telemetry/client_messages.h"
#include "telemetry/log_config.h"
#include "telemetry/log_manager.h"
#include "telemetry/net_manager.h"
#include "telemetry/remote_config_data.h"
#include "tests/support/socketio_peer.h"

namespace {

using platform::testing::PumpUntil;
using platform::testing::SocketIoPeer;

// The telemetry session against the real log-server peer, on loopback.
struct Session : game_testing::DataFixture {
  SocketIoPeer peer;
  std::filesystem::path data;

  Session() {
    data = std::filesystem::temp_directory_path() / ("pm-telemetry-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    rt.device().dataFolder = data.string();
    rt.device().appVersion = "1.2.3";
    rt.device().appCommit = "0123456789ab";
    rt.device().language = "English";
    rt.device().utcOffsetMinutes = -210;
  }
  ~Session() override {
    OSNet::NetManager::Destroy();
    std::filesystem::remove_all(data);
  }

  bool Until(const std::function<bool()>& done) { return PumpUntil(rt, done, &peer); }
  std::vector<nlohmann::json> Events(const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& e : peer.Lines("event")) {
      if (e["event"] == name) out.push_back(e["args"][0]);
    }
    return out;
  }
  void Emit(const std::string& event, const nlohmann::json& payload) {
    ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"event", event}, {"args", {payload}}}));
  }
  // Starts the session against the peer and waits until the server's answer
  // has put it online.
  void GoOnline() {
    ASSERT_TRUE(peer.Start({.path = "/publish/"})) << peer.error();
    OSNet::NetManager::Instance().Start(peer.Url() + "/publish/");
    ASSERT_TRUE(Until([&] { return Events("cs_init_session").size() == 1; }));
    Emit("sc_init_session", {{"code", 1234}});
    ASSERT_TRUE(Until([&] { return OSNet::NetManager::Instance().IsOnline(); }));
  }
  // A subscribe order, and its answer at the peer: proof the link still works.
  bool Answered(const std::string& topic) {
    const std::size_t before = Events("cs_subscribe_topic_rsp").size();
    Emit("sc_subscribe_topic", {{"subscribe", true}, {"topicName", topic}});
    return Until([&] {
      const auto answers = Events("cs_subscribe_topic_rsp");
      return answers.size() == before + 1 && answers.back()["topicName"] == topic;
    });
  }
};

// sc_remote_config whose mapKeyValue nests `depth` objects {"a":{"a":...}}.
std::string DeepRemoteConfig(std::size_t depth) {
  std::string frame = R"(42["sc_remote_config",{"mapKeyValue":)";
  for (std::size_t i = 0; i < depth; ++i) frame += R"({"a":)";
  frame += "1";
  frame += std::string(depth, '}');
  frame += "}]";
  return frame;
}

TEST_F(Session, ConnectsAnnouncesItselfAndReconnectsWithItsSession) {
  ASSERT_TRUE(peer.Start({.path = "/publish/"})) << peer.error();
  OSNet::NetManager& net = OSNet::NetManager::Instance();
  net.Start(peer.Url() + "/publish/");

  // The handshake's own pairs, in their order, unescaped.
  ASSERT_TRUE(Until([&] { return peer.Count("connection") == 1; }));
  const std::string query = peer.Lines("handshake").front()["query"];
  EXPECT_NE(query.find("version=1.2.3&platform=android&timezone=-3&language=English&code=-1"), std::string::npos)
      << query;
  EXPECT_EQ(query.find("session="), std::string::npos);

  // One init-session, from whichever came first: the connect or the device id.
  ASSERT_TRUE(Until([&] { return Events("cs_init_session").size() == 1; }));
  const nlohmann::json init = Events("cs_init_session").front();
  EXPECT_EQ(init["code"], -1);
  EXPECT_EQ(init["deviceId"].get<std::string>().size(), 36u);
  EXPECT_EQ(init["appVersion"], "1.2.3");
  EXPECT_TRUE(init.contains("clientTime"));
  EXPECT_FALSE(net.IsOnline());
  // Members arrive in declaration order, clientTime last.
  EXPECT_EQ(
      peer.Lines("event").front()["keys"][0],
      nlohmann::json({"code", "gameId", "deviceId", "platform", "appVersion", "deviceName", "deviceOS", "fcmToken",
                      "deviceModel", "screenWidth", "screenHeight", "systemMemorySize", "clientTime"}));

  // Before the server answers, a log is dropped with the warning.
  {
    engine::CaptureSink log;
    OSNet::LogManager::LogTimeLoadGame(100, 1);
    EXPECT_EQ(log.Count("TarvoSDK: Not online"), 1);
  }

  Emit("sc_init_session", {{"code", 1234}, {"status", 0}, {"message", "Success"}});
  ASSERT_TRUE(Until([&] { return net.IsOnline(); }));
  EXPECT_EQ(rt.prefs().GetInt(OSNet::AccountManager::kCodeKey), 1234);

  Emit("sc_client_config", {{"logAd", false}, {"logLevel", true}});
  ASSERT_TRUE(Until([] { return !OSNet::LogConfig::Current().LogAds; }));

  Emit("sc_remote_config", {{"mapKeyValue", {{"coinUpdateLevelBase", 1.5}}}});
  ASSERT_TRUE(Until([] { return OSNet::RemoteConfigManager::Config().coinUpdateLevelBase == 1.5f; }));

  OSNet::LogManager::LogTimeLoadGame(250, 3);
  ASSERT_TRUE(Until([&] { return Events("cs_load_game_log").size() == 1; }));
  EXPECT_EQ(Events("cs_load_game_log").front()["timeLoadGame"], 250);

  // The server moves the device to a topic; the outcome goes back.
  Emit("sc_subscribe_topic", {{"subscribe", true}, {"topicName", "all-xx"}});
  ASSERT_TRUE(Until([&] { return Events("cs_subscribe_topic_rsp").size() == 1; }));
  EXPECT_EQ(Events("cs_subscribe_topic_rsp").front()["topicName"], "all-xx");
  EXPECT_EQ(Events("cs_subscribe_topic_rsp").front()["success"], true);

  // An unknown event and a payload that does not decode are logged and go no
  // further; the session stays online.
  {
    engine::CaptureSink log;
    Emit("sc_mystery", {{"x", 1}});
    Emit("sc_init_session", {{"code", "not a number"}});
    Emit("sc_init_session", {{"code", 1.3e139}});  // no int holds it
    ASSERT_TRUE(Until([&] { return log.Contains("sc_mystery") && log.Count("does not decode") == 2; }));
    EXPECT_EQ(rt.prefs().GetInt(OSNet::AccountManager::kCodeKey), 1234);
    EXPECT_TRUE(net.IsOnline());
  }

  // The server dies and comes back: the client reconnects on its own, tells
  // the server which socket it was and announces itself again.
  const std::string firstId = peer.Lines("connection").front()["id"];
  peer.Kill();
  ASSERT_TRUE(Until([&] { return !net.IsOnline(); }));
  ASSERT_TRUE(peer.Restart()) << peer.error();
  ASSERT_TRUE(PumpUntil(
      rt, [&] { return Events("cs_init_session").size() == 1 && peer.Count("connection") == 1; }, &peer,
      std::chrono::milliseconds(15000)));
  const std::string again = peer.Lines("handshake").back()["query"];
  EXPECT_NE(again.find("code=-1&session=" + firstId), std::string::npos) << again;
  EXPECT_EQ(Events("cs_init_session").front()["code"], 1234);

  // The next start of the app carries the stored code.
  OSNet::NetManager::Destroy();
  OSNet::AccountManager::Instance() = OSNet::AccountManager{};
  OSNet::NetManager::Instance().Start(peer.Url() + "/publish/");
  ASSERT_TRUE(Until([&] { return peer.Lines("handshake").size() == 2; }));
  const std::string restarted = peer.Lines("handshake").back()["query"];
  EXPECT_NE(restarted.find("&code=1234"), std::string::npos) << restarted;
  EXPECT_EQ(restarted.find("session="), std::string::npos) << restarted;
}

// The queue file's entries: their timeLoadGame, in order.
std::vector<int> QueuedTimes(const std::string& path) {
  std::ifstream in(path);
  const nlohmann::json file = nlohmann::json::parse(in);
  std::vector<int> times;
  for (const auto& entry : file["messages"]) times.push_back(entry["message"]["timeLoadGame"]);
  return times;
}

void SendImportant(int time) {
  OSNet::CSLoadGameLog message;
  message.timeLoadGame = time;
  OSNet::NetManager::Instance().Send(message.GetEvent(), message, true);
}

// A queue file that is not one (corrupt, or far too large to be ours) is moved
// aside whole with one error, never written over; the queue starts empty.
TEST_F(Session, AnUnusableOfflineQueueFileIsMovedAsideAndNeverWrittenOver) {
  const std::string path = OSNet::NetManager::QueueFilePath();
  for (const std::string& bad : {std::string("{ this is not json"),
                                 "{\"messages\":[" + std::string(OSNet::NetManager::kMaxQueueFileBytes, ' ') + "]}"}) {
    SCOPED_TRACE(bad.substr(0, 20));
    OSNet::NetManager::Destroy();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(path, std::ios::binary) << bad;
    engine::CaptureSink log;
    SendImportant(9);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "offline queue file '" + path + "' cannot be used"), 1);
    EXPECT_EQ(QueuedTimes(path), std::vector<int>{9});
    std::ifstream written(path);
    EXPECT_EQ(engine::StampedGameVersion(nlohmann::json::parse(written)),
              (engine::GameVersion{"1.2.3", "0123456789ab"}));
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      if (entry.path().filename().string().rfind("ImportantMessage.corrupt-", 0) == 0) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bad);
  }
}

// The queue keeps its newest messages up to its cap, in memory and in the
// file, and says how many it dropped: as it grows, and when a file left by an
// earlier run holds more.
TEST_F(Session, TheOfflineQueueKeepsItsNewestMessagesUpToItsCap) {
  constexpr int kCap = static_cast<int>(OSNet::NetManager::kMaxQueuedMessages);
  const std::string path = OSNet::NetManager::QueueFilePath();
  nlohmann::json file = {{"version", 1}, {"messages", nlohmann::json::array()}};
  for (int t = 0; t < kCap + 500; ++t) {
    file["messages"].push_back({{"event", "cs_load_game_log"}, {"message", {{"timeLoadGame", t}}}});
  }
  std::ofstream(path) << file.dump();
  engine::CaptureSink log;
  SendImportant(kCap + 500);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "kept the newest " + std::to_string(kCap) + " and dropped 500"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the offline queue is full"), 1);
  SendImportant(kCap + 501);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the offline queue is full"), 1);  // one line, not one a message
  const std::vector<int> kept = QueuedTimes(path);
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(kCap));
  EXPECT_EQ(kept.front(), 502);
  EXPECT_EQ(kept.back(), kCap + 501);

  GoOnline();
  ASSERT_TRUE(Answered("all-after"));
  EXPECT_EQ(Events("cs_load_game_log").size(), static_cast<std::size_t>(kCap));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "2 queued messages were dropped while offline"), 1);
}

}  // namespace

namespace {

// Messages marked important while offline wait in the file; once the session
// starts each goes out exactly once, in order, and the file ends empty.
TEST_F(Session, OfflineQueueGoesOutOnceInOrder) {
  for (int t : {100, 101, 102}) {
    OSNet::CSLoadGameLog message;
    message.timeLoadGame = t;
    OSNet::NetManager::Instance().Send(message.GetEvent(), message, true);
  }
  GoOnline();
  ASSERT_TRUE(Answered("all-after"));
  std::vector<int> sent;
  for (const auto& e : Events("cs_load_game_log")) sent.push_back(e["timeLoadGame"]);
  EXPECT_EQ(sent, (std::vector<int>{100, 101, 102}));
  std::ifstream in(OSNet::NetManager::QueueFilePath());
  EXPECT_EQ(nlohmann::json::parse(in)["messages"], nlohmann::json::array());
}

// What a hostile or broken server sends is refused or cut down where it
// enters; the link stays up and the next order is answered.
TEST_F(Session, HostileServerMessagesAreRefusedAndTheSessionGoesOn) {
  GoOnline();
  engine::CaptureSink log;
  // Nested past any message: 5 000 levels overflowed the stack of a sanitizer
  // build, 100 000 that of a release build.
  for (std::size_t depth : {5'000u, 100'000u}) {
    ASSERT_TRUE(peer.Command({{"cmd", "raw"}, {"text", DeepRemoteConfig(depth)}}));
  }
  ASSERT_TRUE(Answered("all-deep"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "levels deep"), 2);
  EXPECT_TRUE(OSNet::NetManager::Instance().IsOnline());

  // A 4 MB message is handled, and logged as its first kilobyte and its size.
  const std::string big(4'000'000, 'x');
  Emit("sc_remote_config", {{"mapKeyValue", {{"coinUpdateLevelBase", 2.5}, {"padding", big}}}});
  // Megabytes through the sanitizers take a while on a busy machine.
  ASSERT_TRUE(PumpUntil(
      rt, [] { return OSNet::RemoteConfigManager::Config().coinUpdateLevelBase == 2.5f; }, &peer,
      std::chrono::milliseconds(30000)));
  std::size_t longest = 0;
  for (const auto& line : log.Lines()) longest = std::max(longest, line.text.size());
  EXPECT_LT(longest, 2'000u);
  EXPECT_TRUE(log.Contains(" bytes)"));

  // Text that is not UTF-8 costs a character, not the message.
  OSNet::LogManager::LogAds(OSNet::AdsType::RewardedVideo, "id", "net\xff", "name\xc3", "where", 1);
  ASSERT_TRUE(Until([&] { return Events("cs_ad_log").size() == 1; }));
  EXPECT_EQ(Events("cs_ad_log").front()["adSource"], "net\xEF\xBF\xBD");
  EXPECT_EQ(Events("cs_ad_log").front()["adName"], "name\xEF\xBF\xBD");

  // Names the server chooses are logged, and may not forge a line of their
  // own or drive the terminal: the log shows them escaped.
  log.Clear();
  Emit("sc_x\n[error] forged\x1b[2J", {{"x", 1}});
  ASSERT_TRUE(Answered("all-forged"));
  ASSERT_TRUE(log.Contains("sc_x\\n[error] forged\\x1b[2J")) << log.Lines().size();
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find_first_of("\n\x1b"), std::string::npos) << line.text;
  }
}

}  // namespace
