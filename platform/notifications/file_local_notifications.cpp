/*
 * Keeps the game's reminders in memory and mirrors them to a JSON file. Construction loads the
 * file, Initialize then hands out what has come due, and the scheduling and cancelling calls edit
 * schedule_ and set dirty_. EndFrame is where a dirty schedule is encoded and passed to the
 * background writer, so several edits in one frame cost one write. The clock is read both when a
 * reminder is scheduled and when it is checked, which is how a clock set back is noticed.
 */
#include "platform/notifications/file_local_notifications.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/files/whole_file.h"
#include "engine/runtime/runtime.h"
#include "platform/files/atomic_file.h"

namespace platform {

namespace {

constexpr const char* kScheduleFile = "notifications.json";

}  // namespace

// The lookup comes first so that a service installed earlier, such as a test's own, is used
// instead of the file-backed one.
LocalNotifications& LocalNotifications::Of(engine::Runtime& runtime) {
  if (LocalNotifications* service = runtime.FindSystem<LocalNotifications>()) return *service;
  return runtime.AddSystemAs<LocalNotifications, FileLocalNotifications>(
      runtime.device().dataFolder + "/" + kScheduleFile, WallClock::Of(runtime), std::make_unique<NotifySendNotifier>(),
      runtime.device().gameVersion());
}

// The writer is built from path_, not schedulePath, which has already been moved from; this relies
// on path_ being declared before fileWriter_.
FileLocalNotifications::FileLocalNotifications(std::string schedulePath, const WallClock& clock,
                                               std::unique_ptr<DesktopNotifier> notifier, engine::GameVersion writer)
    : path_(std::move(schedulePath)),
      clock_(clock),
      notifier_(std::move(notifier)),
      writer_(std::move(writer)),
      fileWriter_(path_) {
  Load();
}

// EndFrame hands over changes made since the last frame; errors are collected after the flush so
// that a failure of this last write is still logged.
FileLocalNotifications::~FileLocalNotifications() {
  EndFrame();
  fileWriter_.Flush();
  LogWriteErrors();
}

void FileLocalNotifications::Load() {
  std::string error;
  bool missing = false;
  const std::optional<std::string> bytes =
      engine::ReadWholeFile(path_, kNotificationScheduleMaxBytes, &error, &missing);
  if (!bytes) {
    if (!missing) {
      engine::log::Error(engine::Str("Notifications: ", error, "; starting with an empty schedule"));
    }
    return;
  }
  NotificationScheduleDecode decoded = DecodeNotificationSchedule(*bytes);
  if (!decoded.schedule) {
    engine::log::Error(engine::Str("Notifications: schedule file '", path_, "' cannot be used: ", decoded.error,
                                   "; starting with an empty schedule, which replaces it on the next change"));
    return;
  }
  schedule_ = std::move(*decoded.schedule);
}

void FileLocalNotifications::Initialize(std::vector<NotificationChannel> channels) {
  channels_ = std::move(channels);
  DeliverDue();
}

void FileLocalNotifications::DeliverDue() {
  const WallClock::TimePoint now = clock_.Now();
  bool clockSetBack = false;
  // With scheduledAt 100 and deliveryTime 200, a clock at 200 makes the reminder due, 150 leaves
  // it waiting, and 90 leaves it waiting and raises the warning.
  auto due = [&](const PendingNotification& p) {
    if (now < p.scheduledAt) {
      clockSetBack = true;
      return false;
    }
    return p.notification.deliveryTime <= now;
  };
  std::vector<PendingNotification> kept;
  for (PendingNotification& p : schedule_.pending) {
    if (!due(p)) {
      kept.push_back(std::move(p));
      continue;
    }
    const std::string& title = p.notification.title;
    // A missing, unavailable or failing notifier leads to the log-only branch; the reminder leaves
    // the schedule either way, so it is not delivered twice.
    if (notifier_ && notifier_->available() && notifier_->Show(title, p.notification.body)) {
      engine::log::Info(engine::Str("Reminder due: \"", title, "\", shown through ", notifier_->name()));
    } else {
      engine::log::Info(engine::Str("Reminder due: \"", title, "\" (no desktop notification service to show it)"));
    }
    dirty_ = true;
  }
  schedule_.pending = std::move(kept);
  if (clockSetBack) {
    engine::log::Warning(
        "Notifications: the clock reads earlier than the reminders were scheduled; none of those is delivered");
  }
}

void FileLocalNotifications::CancelAllNotifications() {
  // Cancelling an empty schedule causes no write. nextId is left alone, so ids of cancelled
  // reminders are not handed out again.
  if (!schedule_.pending.empty()) dirty_ = true;
  schedule_.pending.clear();
}

std::optional<GameNotification> FileLocalNotifications::CreateNotification() {
  if (channels_.empty()) return std::nullopt;
  return GameNotification{};
}

// Encoding waits for EndFrame, so fields set through the returned reference in the same frame,
// such as reschedule, reach the file. The reference points into a vector, and the next addition
// may move its elements.
PendingNotification& FileLocalNotifications::ScheduleNotification(const GameNotification& notification) {
  PendingNotification& p = schedule_.pending.emplace_back();
  p.id = schedule_.nextId++;
  p.notification = notification;
  p.scheduledAt = clock_.Now();
  dirty_ = true;
  return p;
}

void FileLocalNotifications::EndFrame() {
  LogWriteErrors();
  if (!dirty_) return;
  dirty_ = false;
  fileWriter_.Write(EncodeNotificationSchedule(schedule_, writer_));
}

// Writes finish on another thread, so an error usually surfaces here at the start of a later
// EndFrame.
void FileLocalNotifications::LogWriteErrors() {
  for (const std::string& error : fileWriter_.TakeErrors()) {
    engine::log::Error(engine::Str("Notifications: the schedule was not saved: ", error));
  }
}

}  // namespace platform
