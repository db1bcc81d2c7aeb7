#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_version.h"
#include "platform/notifications/local_notifications.h"

namespace platform {

// What the schedule file holds: the pending notifications and the next id.
struct NotificationSchedule {
  int nextId = 1;
  std::vector<PendingNotification> pending;
};

// The schedule file's format, one JSON object:
//   {"version": 1, "gameVersion": "0.1.0", "gameCommit": "1a2b3c4d5e6f",
//    "nextId": 6, "notifications": [{"id": 1, "title": "...",
//    "body": "...", "group": "main_channel", "smallIcon": "...",
//    "largeIcon": "...", "badgeNumber": null, "scheduledAt": 1798402500,
//    "deliverAt": 1798488900, "reschedule": true}, ...]}
// Times are whole seconds since 1970-01-01 UTC. A file of a higher version
// is not understood and is read as an error. The game that wrote the file
// (engine/core/game_version.h) is not part of the format: files without it,
// from before it was written, read the same.
inline constexpr int kNotificationScheduleVersion = 1;
// Bounds on what a file may hold; anything beyond is rejected as corrupt.
inline constexpr std::size_t kNotificationScheduleMaxBytes = 256 * 1024;
inline constexpr std::size_t kNotificationScheduleMaxEntries = 256;
inline constexpr std::size_t kNotificationTextMaxBytes = 4096;

struct NotificationScheduleDecode {
  // Set when the bytes are a valid schedule; otherwise `error` says why.
  std::optional<NotificationSchedule> schedule;
  std::string error;
};

// Bytes of a schedule file to a schedule, or the reason they are not one
// (empty, not JSON, too deep or too large, a newer version, a bad entry).
// Never throws: the bytes come from the disk and may be anything.
[[nodiscard]] NotificationScheduleDecode DecodeNotificationSchedule(std::string_view bytes) noexcept;

// The schedule as the file's bytes (the current version), stamped with the
// game that writes it.
std::string EncodeNotificationSchedule(const NotificationSchedule& schedule, const engine::GameVersion& writer);

}  // namespace platform
