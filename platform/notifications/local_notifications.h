#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// A category of notifications the player can tune as a whole. Only the id is
// used to file notifications; the rest is what a settings screen would show.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

// A notification being put together before it is scheduled.
struct GameNotification {
  std::string title;
  std::string body;
  // The channel id it is filed under.
  std::string group;
  std::chrono::system_clock::time_point deliveryTime;
  std::string smallIcon;
  std::string largeIcon;
  std::optional<int> badgeNumber;
};

// A notification waiting for its delivery time.
struct PendingNotification {
  int id = 0;
  GameNotification notification;
  // When it was scheduled: a clock that reads earlier has been set back.
  std::chrono::system_clock::time_point scheduledAt;
  // Kept across restarts of the game (and of the device).
  bool reschedule = false;
};

// The device's local notifications: channels, scheduling and cancelling. Found
// by its interface, so a test can record what the game asks for:
//
//   auto& notifications = platform::LocalNotifications::Of(runtime);
//   notifications.Initialize({{"main_channel", "Default", "Generic"}});
//   if (auto n = notifications.CreateNotification()) {
//     n->title = "Come back";  ...
//     notifications.ScheduleNotification(*n).reschedule = true;
//   }
// Main thread only.
class LocalNotifications : public engine::EngineSystem {
 public:
  // The runtime's service: the schedule file in the device's data folder
  // (FileLocalNotifications), installed on first use.
  static LocalNotifications& Of(engine::Runtime& runtime);

  // Declares the channels, in order; notifications that have come due since
  // the game last ran are delivered now.
  virtual void Initialize(std::vector<NotificationChannel> channels) = 0;
  // Drops every scheduled notification of the app.
  virtual void CancelAllNotifications() = 0;
  // A blank notification to fill in, or nothing when none can be made (no
  // channel declared yet).
  [[nodiscard]] virtual std::optional<GameNotification> CreateNotification() = 0;
  // Schedules a copy of `notification`. The entry returned stays valid until
  // the next call on this service; changes to it are kept.
  virtual PendingNotification& ScheduleNotification(const GameNotification& notification) = 0;
  virtual const std::vector<PendingNotification>& pending() const = 0;
};

}  // namespace platform
