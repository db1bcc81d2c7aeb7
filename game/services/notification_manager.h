#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/scene/script_component.h"
#include "game/services/notification_config.h"

namespace platform {
class LocalNotifications;
}

// Schedules, once per installation, five reminders that invite the player
// back over the first twelve days (1, 3, 6, 9 and 12 days after the first
// launch, at its local clock time). Lives on an object of the start scene;
// `manager` is the device's local-notifications service, set with the object.
// The stored flag GlobalData::IsSetupNotification makes every later launch
// schedule nothing.
class NotificationManager : public engine::ScriptComponent {
 public:
  platform::LocalNotifications* manager = nullptr;

  // Declares the main and the reminder channel, in that order.
  void InitNotificationChannel();
  // The reminder series, unless it was scheduled before: cancels whatever the
  // app had scheduled, schedules the five, then sets the flag.
  void CreatMainNotification();
  // One notification; an empty channelId files it under "main_channel". A
  // notification the service cannot create is skipped.
  void SendNotification(const std::string& title, const std::string& body,
                        std::chrono::system_clock::time_point deliveryTime, std::optional<int> badgeNumber,
                        bool reschedule, const std::string& channelId, const std::string& smallIcon,
                        const std::string& largeIcon);

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  static constexpr const char* MainChannel = NOTIFICATION_CONFIG::MainChannel;
  static constexpr const char* MainChannelName = NOTIFICATION_CONFIG::MainChannelName;
  static constexpr const char* MainChannelDescription = NOTIFICATION_CONFIG::MainChannelDescription;
  static constexpr const char* ReminderChannel = NOTIFICATION_CONFIG::ReminderChannel;
  static constexpr const char* ReminderChannelName = NOTIFICATION_CONFIG::ReminderChannelName;
  static constexpr const char* ReminderChannelDescription = NOTIFICATION_CONFIG::ReminderChannelDescription;
  static constexpr const char* SmallNotificationName = NOTIFICATION_CONFIG::SmallNotificationName;
  static constexpr const char* LargeNotificationName = NOTIFICATION_CONFIG::LargeNotificationName;
};
