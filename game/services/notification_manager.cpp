/*
 * Declares the notification channels when the component is created and schedules the reminder
 * series on its first frame, so the channels are declared before a notification names one. The
 * series walks a fixed table, adds each entry's days to the current time and hands the result to
 * SendNotification. A flag in the game's global data stops later launches from scheduling again.
 * `manager` must be set before creation, or the channels are not declared.
 */
#include "game/services/notification_manager.h"

#include <array>

#include "engine/core/log.h"
#include "game/data/data_manager.h"
#include "platform/device/wall_clock.h"
#include "platform/notifications/local_notifications.h"

namespace {

// `days` counts from the moment of scheduling, not from the previous entry: the reminders for 1
// and 3 arrive two days apart.
struct Reminder {
  int days;
  const char* title;
  const char* body;
};

// In delivery order. The first body's apostrophe is the typographic one
// (U+2019), the second's a plain one.
constexpr std::array<Reminder, 5> kReminders{{
    {1, "Welcome to Pebblemoor!!!! Explore our game !!!!",
     "Let\u2019s fight with skeleton soldiers and giant sorcerers."},
    {3, "Have you returned to Pebblemoor yet?", "The sorcerer is attacking the village. Let's save them!"},
    {6, "The last hero is back!!!!!", "You are ready to fight the giants."},
    {9, "A week has passed!", "The villagers are still waiting for your return to save the world."},
    {12, "Have you explored all the items in the shop?",
     "There seem to be a lot of valuable items that you don't own yet."},
}};

}  // namespace

void NotificationManager::OnCreated() { InitNotificationChannel(); }

void NotificationManager::OnFirstFrame() { CreatMainNotification(); }

void NotificationManager::InitNotificationChannel() {
  if (!manager) {
    engine::log::Warning("NotificationManager: no local-notifications service is set");
    return;
  }
  manager->Initialize({{MainChannel, MainChannelName, MainChannelDescription},
                       {ReminderChannel, ReminderChannelName, ReminderChannelDescription}});
}

void NotificationManager::CreatMainNotification() {
  GlobalData& settings = DataManager::Global();
  // Without a service this returns before the flag is set, so a later launch tries again.
  if (settings.IsSetupNotification() || !manager) return;
  // The flag is set only after the loop, so a launch cut short midway runs the series again;
  // cancelling first keeps the reminders from doubling.
  manager->CancelAllNotifications();
  const platform::WallClock& clock = platform::WallClock::Of(runtime());
  for (const Reminder& r : kReminders) {
    // Each from the clock at its own scheduling, as the series is written.
    SendNotification(r.title, r.body, platform::AddLocalDays(clock.Now(), r.days), std::nullopt, true, MainChannel,
                     SmallNotificationName, LargeNotificationName);
  }
  settings.SetIsSetupNotification(true);
  engine::log::Info(engine::Str("NotificationManager: ", kReminders.size(), " reminders scheduled"));
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           std::chrono::system_clock::time_point deliveryTime,
                                           std::optional<int> badgeNumber, bool reschedule,
                                           const std::string& channelId, const std::string& smallIcon,
                                           const std::string& largeIcon) {
  if (!manager) return;
  std::optional<platform::GameNotification> notification = manager->CreateNotification();
  if (!notification) return;
  notification->title = title;
  notification->body = body;
  notification->group = channelId.empty() ? MainChannel : channelId;
  notification->deliveryTime = deliveryTime;
  notification->smallIcon = smallIcon;
  notification->largeIcon = largeIcon;
  // Without a number the badge stays as CreateNotification left it.
  if (badgeNumber) notification->badgeNumber = badgeNumber;
  // The reschedule mark belongs to the object that scheduling returns, so it can only be set after
  // the call.
  manager->ScheduleNotification(*notification).reschedule = reschedule;
}
