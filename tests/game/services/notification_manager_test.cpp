/*
 * Checks what the notification manager does on a first launch, on later ones, and when asked to
 * send directly. Launch builds the manager around a service and runs one frame, in which the
 * channels are declared and, unless the set-up flag is already stored, the reminders are
 * scheduled. One test writes through the file-backed service and reads the file with a second one;
 * the others use a recording fake to see the calls and their order. The clock stands at 20:15
 * before a manager exists.
 */
#include "game/services/notification_manager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/device/wall_clock.h"
#include "platform/notifications/file_local_notifications.h"
#include "support/data_fixture.h"
#include "tests/engine/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// A local-notifications service that records what it is asked, and can be
// made to refuse creating some notifications.
class RecordingNotifications final : public platform::LocalNotifications {
 public:
  // The channels stay out of `calls`, so a launch that only declares them leaves that list empty.
  void Initialize(std::vector<platform::NotificationChannel> c) override { channels = std::move(c); }
  void CancelAllNotifications() override { calls.push_back("cancel"); }
  std::optional<platform::GameNotification> CreateNotification() override {
    // The count goes up on refused requests too, so the index means the attempt, not the success:
    // with 1, the first request succeeds, the second fails and the third succeeds again. The
    // default of -1 never matches, as counting starts at 0.
    if (refuseCreation == created++) return std::nullopt;
    return platform::GameNotification{};
  }
  platform::PendingNotification& ScheduleNotification(const platform::GameNotification& n) override {
    calls.push_back("schedule");
    platform::PendingNotification& p = scheduled.emplace_back();
    // Ids start at 1, because the new entry is already counted. The returned reference points into
    // the vector, so a later schedule call may invalidate it.
    p.id = static_cast<int>(scheduled.size());
    p.notification = n;
    return p;
  }
  const std::vector<platform::PendingNotification>& pending() const override { return scheduled; }

  std::vector<platform::NotificationChannel> channels;
  std::vector<std::string> calls;
  std::vector<platform::PendingNotification> scheduled;
  int refuseCreation = -1;  // the index of the creation that fails
  int created = 0;
};

class FixedClock final : public platform::WallClock {
 public:
  explicit FixedClock(TimePoint t) : now(t) {}
  TimePoint Now() const override { return now; }
  TimePoint now;
};

// Today at 20:15 local time.
Clock::time_point LocalEvening() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  local.tm_hour = 20;
  local.tm_min = 15;
  local.tm_sec = 0;
  // A negative value makes mktime work out whether daylight saving applies at 20:15; the value
  // from localtime_r describes the present moment, which may lie on the other side of a change.
  local.tm_isdst = -1;
  return Clock::from_time_t(std::mktime(&local));
}

struct NotificationManagerTest : game_testing::DataFixture {
  NotificationManagerTest() { rt.AddSystemAs<platform::WallClock, FixedClock>(LocalEvening()); }

  // The manager as the start scene makes it: created, then its first frame.
  NotificationManager& Launch(platform::LocalNotifications& service) {
    NotificationManager* manager = nullptr;
    {
      engine::ConstructionScope scope(rt);
      manager = &rt.CreateObject("NotificationManager").AddComponent<NotificationManager>();
      // Set while the construction scope is still open, so the service is in place before the
      // first frame uses it. Only the address is handed over: the tests own the service as a
      // local, and no frame may run once it is gone.
      manager->manager = &service;
    }
    rt.Tick(1.0 / 60.0);
    return *manager;
  }

  engine::testing::TempDir temp;
};

// The first launch, at 20:15, schedules the five reminders on the main
// channel for 20:15 one, three, six, nine and twelve days later, and stores
// the flag; the schedule file holds them for the runs to come.
TEST_F(NotificationManagerTest, FirstLaunchSchedulesTheFiveRemindersOnce) {
  const std::string path = temp.File("notifications.json");
  {
    platform::FileLocalNotifications service(path, rt.System<platform::WallClock>(), nullptr);
    Launch(service);
    ASSERT_EQ(service.channels().size(), 2u);
    EXPECT_EQ(service.channels()[0].id, "main_channel");
    EXPECT_EQ(service.channels()[0].name, "Default Game Channel");
    EXPECT_EQ(service.channels()[0].description, "Generic notifications");
    EXPECT_EQ(service.channels()[1].id, "reminder_channel");
    EXPECT_EQ(service.channels()[1].name, "Reminder Channel");
    EXPECT_EQ(service.channels()[1].description, "Reminder notifications");
    EXPECT_TRUE(global->IsSetupNotification());
    // The fallback of 0 makes this fail if the key was never written, so the flag is shown to
    // reach the preferences and not just the data object.
    EXPECT_EQ(rt.prefs().GetInt("Global_Data_IsSetupNotification", 0), 1);
  }

  // The first service is destroyed at the end of the block above, so whatever this one lists must
  // have come from the file.
  platform::FileLocalNotifications reread(path, rt.System<platform::WallClock>(), nullptr);
  const std::vector<platform::PendingNotification>& pending = reread.pending();
  ASSERT_EQ(pending.size(), 5u);
  const struct {
    int days;
    const char* title;
    const char* body;
  } expected[] = {
      {1, "Welcome to Pebblemoor!!!! Explore our game !!!!",
       "Let\xE2\x80\x99s fight with skeleton soldiers and giant sorcerers."},
      {3, "Have you returned to Pebblemoor yet?", "The sorcerer is attacking the village. Let's save them!"},
      {6, "The last hero is back!!!!!", "You are ready to fight the giants."},
      {9, "A week has passed!", "The villagers are still waiting for your return to save the world."},
      {12, "Have you explored all the items in the shop?",
       "There seem to be a lot of valuable items that you don't own yet."},
  };
  for (std::size_t i = 0; i < pending.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    const platform::GameNotification& n = pending[i].notification;
    EXPECT_EQ(n.title, expected[i].title);
    EXPECT_EQ(n.body, expected[i].body);
    EXPECT_EQ(n.group, "main_channel");
    EXPECT_EQ(n.smallIcon, "icon_small_notificator_icon");
    EXPECT_EQ(n.largeIcon, "icon_large_notificator_icon");
    EXPECT_FALSE(n.badgeNumber);
    EXPECT_TRUE(pending[i].reschedule);
    // Whole days later at the same local clock time (a daylight-saving change
    // in between moves it by an hour of real time, not on the clock).
    const std::time_t at = Clock::to_time_t(n.deliveryTime);
    std::tm local{};
    localtime_r(&at, &local);
    EXPECT_EQ(local.tm_hour, 20);
    EXPECT_EQ(local.tm_min, 15);
    const auto after = n.deliveryTime - LocalEvening();
    // For the three-day reminder this allows 71 to 73 hours.
    EXPECT_GE(after, 24h * expected[i].days - 1h);
    EXPECT_LE(after, 24h * expected[i].days + 1h);
  }
}

TEST_F(NotificationManagerTest, LaterLaunchesNeitherCancelNorSchedule) {
  global->SetIsSetupNotification(true);
  RecordingNotifications service;
  Launch(service);
  EXPECT_EQ(service.channels.size(), 2u);  // the channels are declared on every launch
  EXPECT_TRUE(service.calls.empty());
}

TEST_F(NotificationManagerTest, FirstLaunchCancelsFirstAndSkipsWhatCannotBeCreated) {
  RecordingNotifications service;
  // Refuses the second creation, the three-day reminder. The other four still go out, so the
  // six-day one moves up to index 1.
  service.refuseCreation = 1;
  Launch(service);
  EXPECT_EQ(service.calls, (std::vector<std::string>{"cancel", "schedule", "schedule", "schedule", "schedule"}));
  EXPECT_EQ(service.scheduled[1].notification.title, "The last hero is back!!!!!");
  // The flag is stored despite the refusal, so a later launch does not try the lost reminder
  // again.
  EXPECT_TRUE(global->IsSetupNotification());
}

TEST_F(NotificationManagerTest, SendNotificationFillsInTheGroupAndTheBadgeOnlyWhenGiven) {
  // Keeps the launch from adding its own reminders, so `scheduled` holds just the two sends below.
  global->SetIsSetupNotification(true);
  RecordingNotifications service;
  NotificationManager& manager = Launch(service);
  const Clock::time_point at = LocalEvening() + 1h;
  manager.SendNotification("t", "b", at, std::nullopt, false, "", "s", "l");
  manager.SendNotification("t", "b", at, 7, true, "reminder_channel", "s", "l");
  ASSERT_EQ(service.scheduled.size(), 2u);
  EXPECT_EQ(service.scheduled[0].notification.group, "main_channel");
  EXPECT_FALSE(service.scheduled[0].notification.badgeNumber);
  EXPECT_FALSE(service.scheduled[0].reschedule);
  EXPECT_EQ(service.scheduled[1].notification.group, "reminder_channel");
  EXPECT_EQ(service.scheduled[1].notification.badgeNumber, 7);
  EXPECT_TRUE(service.scheduled[1].reschedule);
  EXPECT_EQ(service.scheduled[1].notification.deliveryTime, at);
}

}  // namespace
