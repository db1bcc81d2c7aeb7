#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_version.h"
#include "engine/core/log.h"
#include "platform/notifications/desktop_notifier.h"
#include "platform/notifications/file_local_notifications.h"
#include "platform/notifications/notification_schedule_file.h"
#include "tests/engine/support/temp_dir.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// 2027-01-05 20:15:00 UTC.
const Clock::time_point kInstalled = Clock::time_point(std::chrono::seconds(1799180100));

class TestClock final : public WallClock {
 public:
  TimePoint Now() const override { return now; }
  TimePoint now = kInstalled;
};

class RecordingNotifier final : public DesktopNotifier {
 public:
  bool available() const override { return present; }
  bool Show(const std::string& title, const std::string& body) override {
    shown.push_back(title + " | " + body);
    return true;
  }
  std::string name() const override { return "test notifier"; }
  bool present = true;
  std::vector<std::string> shown;
};

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path) << bytes; }

GameNotification Reminder(const std::string& title, Clock::duration after) {
  GameNotification n;
  n.title = title;
  n.body = "body of " + title;
  n.group = "main_channel";
  n.deliveryTime = kInstalled + after;
  n.smallIcon = "small";
  n.largeIcon = "large";
  return n;
}

class FileNotifications : public ::testing::Test {
 protected:
  // A service over the schedule file, as a fresh start of the game makes it.
  std::unique_ptr<FileLocalNotifications> Start() {
    auto notifier = std::make_unique<RecordingNotifier>();
    notifier_ = notifier.get();
    auto service = std::make_unique<FileLocalNotifications>(path, clock, std::move(notifier));
    service->Initialize({{"main_channel", "Default Game Channel", "Generic notifications"}});
    return service;
  }
  const RecordingNotifier& notifier() const { return *notifier_; }

  engine::testing::TempDir temp;
  std::string path = temp.File("notifications.json");
  TestClock clock;
  engine::CaptureSink log;

 private:
  RecordingNotifier* notifier_ = nullptr;
};

// The schedule outlives the game: what one run schedules, the next finds, and
// a start after a delivery time delivers that notification once.
TEST_F(FileNotifications, ScheduleSurvivesRestartsAndDueOnesAreDeliveredOnce) {
  {
    auto service = Start();
    service->ScheduleNotification(Reminder("Day one", 24h)).reschedule = true;
    PendingNotification& later = service->ScheduleNotification(Reminder("Day three", 72h));
    later.notification.badgeNumber = 2;
  }
  {
    auto service = Start();
    ASSERT_EQ(service->pending().size(), 2u);
    const PendingNotification& first = service->pending()[0];
    EXPECT_EQ(first.notification.title, "Day one");
    EXPECT_EQ(first.notification.deliveryTime, kInstalled + 24h);
    EXPECT_EQ(first.scheduledAt, kInstalled);
    EXPECT_TRUE(first.reschedule);
    EXPECT_FALSE(first.notification.badgeNumber);
    EXPECT_EQ(service->pending()[1].notification.badgeNumber, 2);
    EXPECT_TRUE(notifier().shown.empty());
  }

  clock.now = kInstalled + 25h;
  {
    auto service = Start();
    EXPECT_EQ(notifier().shown, std::vector<std::string>{"Day one | body of Day one"});
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Reminder due: \"Day one\", shown through test notifier"), 1);
    ASSERT_EQ(service->pending().size(), 1u);
  }
  {
    auto service = Start();
    EXPECT_TRUE(notifier().shown.empty());
    EXPECT_EQ(service->pending().size(), 1u);
  }
}

TEST_F(FileNotifications, WithoutADesktopServiceADueReminderIsOnlyLogged) {
  Start()->ScheduleNotification(Reminder("Day one", 24h));
  clock.now = kInstalled + 48h;
  auto notifier = std::make_unique<RecordingNotifier>();
  notifier->present = false;
  const RecordingNotifier& absent = *notifier;
  FileLocalNotifications service(path, clock, std::move(notifier));
  service.Initialize({{"main_channel", "", ""}});
  EXPECT_TRUE(absent.shown.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Reminder due: \"Day one\" (no desktop notification service"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
  EXPECT_TRUE(service.pending().empty());
}

// A clock set back before the reminders were made delivers nothing and
// keeps them all, even one whose delivery time it has passed.
TEST_F(FileNotifications, ClockSetBeforeTheSchedulingDeliversNothing) {
  {
    auto service = Start();
    service->ScheduleNotification(Reminder("Day one", 24h));
    GameNotification odd = Reminder("Already past", -48h);
    service->ScheduleNotification(odd);
  }
  clock.now = kInstalled - 72h;
  auto service = Start();
  EXPECT_TRUE(notifier().shown.empty());
  EXPECT_EQ(service->pending().size(), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the clock reads earlier than the reminders were scheduled"), 1);
}

TEST_F(FileNotifications, CancelAllEmptiesTheFileAndNothingIsCreatedBeforeChannels) {
  {
    FileLocalNotifications uninitialised(path, clock, nullptr);
    EXPECT_FALSE(uninitialised.CreateNotification());
  }
  {
    auto service = Start();
    ASSERT_TRUE(service->CreateNotification());
    service->ScheduleNotification(Reminder("Day one", 24h));
  }
  Start()->CancelAllNotifications();
  EXPECT_TRUE(Start()->pending().empty());
  const NotificationScheduleDecode decoded = DecodeNotificationSchedule(Read(path));
  ASSERT_TRUE(decoded.schedule) << decoded.error;
  EXPECT_EQ(decoded.schedule->nextId, 2);  // ids are never reused
}

// The file names the game that wrote it beside its format version; one from
// before that, without the name, reads the same.
TEST_F(FileNotifications, TheFileNamesTheGameThatWroteIt) {
  const engine::GameVersion writer{"2.3.4", "0123456789ab"};
  {
    FileLocalNotifications service(path, clock, nullptr, writer);
    service.Initialize({{"main_channel", "", ""}});
    service.ScheduleNotification(Reminder("Day one", 24h));
  }
  nlohmann::json file = nlohmann::json::parse(Read(path));
  EXPECT_EQ(file["version"], kNotificationScheduleVersion);
  EXPECT_EQ(engine::StampedGameVersion(file), writer);
  file.erase("gameVersion");
  file.erase("gameCommit");
  Write(path, file.dump());
  EXPECT_EQ(Start()->pending().size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

// An unusable file reads as an empty schedule with one error; it stays until
// the next change replaces it, and nothing else in the folder is touched.
TEST_F(FileNotifications, UnusableFileIsReadAsEmptyAndReplacedOnTheNextChange) {
  const std::string neighbour = temp.File("prefs.db");
  Write(neighbour, "other data");
  for (const std::string& bad : {std::string(), std::string("{\"version\": 1, \"nextId\": 3, \"notif"),
                                 std::string("{\"version\": 2, \"nextId\": 1, \"notifications\": []}")}) {
    SCOPED_TRACE(bad);
    Write(path, bad);
    log.Clear();
    {
      auto service = Start();
      EXPECT_TRUE(service->pending().empty());
      EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot be used"), 1);
    }
    EXPECT_EQ(Read(path), bad);  // no change, no write
    Start()->ScheduleNotification(Reminder("Day one", 24h));
    const NotificationScheduleDecode decoded = DecodeNotificationSchedule(Read(path));
    ASSERT_TRUE(decoded.schedule) << decoded.error;
    EXPECT_EQ(decoded.schedule->pending.size(), 1u);
  }
  EXPECT_EQ(Read(neighbour), "other data");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 2);  // no temporary files left
}

// The file is written off the main thread; a write that fails still comes
// back as an error in the log, even when the run ends before another frame.
TEST_F(FileNotifications, AFailedSaveIsLogged) {
  path = temp.File("gone/notifications.json");
  {
    auto service = Start();
    service->ScheduleNotification(Reminder("Day one", 24h));
    service->EndFrame();
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "the schedule was not saved"), 1);
  EXPECT_FALSE(std::filesystem::exists(temp.File("gone")));
}

// Hostile bytes are refused with a reason, never thrown.
TEST(NotificationScheduleFile, RefusesWhatIsNotAScheduleOfThisVersion) {
  const std::string entry =
      R"({"id": 1, "title": "t", "body": "b", "group": "g", "smallIcon": "s", "largeIcon": "l",
          "badgeNumber": null, "scheduledAt": 100, "deliverAt": 200, "reschedule": true})";
  const auto file = [](const std::string& entries, const std::string& head = R"("version": 1, "nextId": 2)") {
    return "{" + head + R"(, "notifications": [)" + entries + "]}";
  };
  ASSERT_TRUE(DecodeNotificationSchedule(file(entry)).schedule);

  struct Case {
    std::string bytes;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"", "empty"},
      {"not json", "not JSON"},
      {"[1, 2]", "not a JSON object"},
      {"\"\xff\xfe\"", "not JSON"},
      {file(entry, R"("version": 7, "nextId": 2)"), "version 7, newer"},
      {file(entry, R"("version": "1", "nextId": 2)"), "'version'"},
      {file(entry, R"("version": 1, "nextId": 1)"), "not below 'nextId'"},
      {file(std::string(5000, '[') + std::string(5000, ']')), "nests deeper"},
      {file(R"({"id": 1})"), "'title'"},
      {file(std::string(entry).replace(entry.find("100"), 3, "-5")), "'scheduledAt'"},
      {file(std::string(entry).replace(entry.find("null"), 4, "1e40")), "'badgeNumber'"},
      {file(std::string(entry).replace(entry.find("true"), 4, "1")), "'reschedule'"},
      {std::string(kNotificationScheduleMaxBytes + 1, ' '), "too large"},
  };
  for (const Case& c : cases) {
    const NotificationScheduleDecode decoded = DecodeNotificationSchedule(c.bytes);
    EXPECT_FALSE(decoded.schedule) << c.reason;
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
  }
}

// The desktop's notify-send gets title and body as arguments of their own:
// nothing in them reaches a shell or reads as an option.
TEST(NotifySend, TextsArePassedAsPlainArguments) {
  engine::testing::TempDir bin;
  const std::string calls = bin.File("calls.txt");
  const std::string script = bin.File("notify-send");
  Write(script, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done >> '" + calls + "'\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);

  EXPECT_FALSE(NotifySendNotifier("/nonexistent-folder:").available());
  {
    NotifySendNotifier notifier("/nonexistent-folder:" + bin.path().string());
    ASSERT_TRUE(notifier.available());
    EXPECT_TRUE(notifier.Show("--urgency=critical", "$(touch pwned); `touch pwned` 'quoted'"));
  }  // waits for the program to end
  EXPECT_EQ(Read(calls),
            "[--app-name=Pebblemoor]\n[--]\n[--urgency=critical]\n[$(touch pwned); `touch pwned` 'quoted']\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));  // where a shell would have run it
}

}  // namespace
}  // namespace platform
