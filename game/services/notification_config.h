/*
 * Compile-time strings for channels and icons; as pointers to literals they stay valid for the
 * whole run.
 */
#pragma once

// The notification channels and icon resources of the game.
struct NOTIFICATION_CONFIG {
  // The reminder series is filed under this channel, as is a notification sent with an empty
  // channel id.
  static constexpr const char* MainChannel = "main_channel";
  static constexpr const char* MainChannelName = "Default Game Channel";
  static constexpr const char* MainChannelDescription = "Generic notifications";
  static constexpr const char* ReminderChannel = "reminder_channel";
  static constexpr const char* ReminderChannelName = "Reminder Channel";
  static constexpr const char* ReminderChannelDescription = "Reminder notifications";
  static constexpr const char* SmallNotificationName = "icon_small_notificator_icon";
  static constexpr const char* LargeNotificationName = "icon_large_notificator_icon";
};
