#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/wall_clock.h"
#include "platform/files/background_file_writer.h"
#include "platform/notifications/desktop_notifier.h"
#include "platform/notifications/local_notifications.h"
#include "platform/notifications/notification_schedule_file.h"

namespace platform {

// Local notifications on a desktop: the schedule lives in a file (the data
// folder's notifications.json, see notification_schedule_file.h), so it
// survives restarts. There is no process waiting for the delivery times;
// instead, when the game starts (Initialize) every notification that has come
// due is delivered: shown through the desktop notifier when there is one, and
// always logged, one line each; then it leaves the schedule.
//
// A schedule file that cannot be read (corrupt, empty, too large, of a newer
// version) counts as an empty schedule: one error in the log, and the next
// change replaces it. A clock that reads earlier than a notification's
// scheduling time has been set back; that notification is not due, whatever
// its delivery time says.
//
// Changes are handed to a writer at the end of the frame they happen in, which
// replaces the file atomically on a thread of its own (a crash leaves the old
// file or the new), so the frame never waits for the disk; the service's
// destruction waits for the last write. A failed write is one error in the log,
// on the main thread.
class FileLocalNotifications final : public LocalNotifications {
 public:
  // The schedule file is stamped with `writer`, the game that writes it.
  FileLocalNotifications(std::string schedulePath, const WallClock& clock, std::unique_ptr<DesktopNotifier> notifier,
                         engine::GameVersion writer = {});
  ~FileLocalNotifications() override;

  void Initialize(std::vector<NotificationChannel> channels) override;
  void CancelAllNotifications() override;
  [[nodiscard]] std::optional<GameNotification> CreateNotification() override;
  PendingNotification& ScheduleNotification(const GameNotification& notification) override;
  const std::vector<PendingNotification>& pending() const override { return schedule_.pending; }

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  const std::string& schedulePath() const { return path_; }

  // Hands the schedule to the file's writer if it changed.
  void EndFrame() override;

 private:
  void LogWriteErrors();
  void Load();
  void DeliverDue();

  std::string path_;
  const WallClock& clock_;
  std::unique_ptr<DesktopNotifier> notifier_;
  engine::GameVersion writer_;
  std::vector<NotificationChannel> channels_;
  NotificationSchedule schedule_;
  bool dirty_ = false;
  // Declared last: destroyed first, waiting for its last write.
  BackgroundFileWriter fileWriter_;
};

}  // namespace platform
